/*
 * Builds a dialog from one update-check result and keeps a copy of that result, so its wording can
 * be rebuilt when the interface language changes. The constructor settles the layout once: a
 * release page that passes the https test brings the Not Now and View Release pair, anything else
 * a lone OK. Widgets start with empty texts, and retranslate() fills them in at the end of
 * construction and after a language change. present() closes the window it opened before, then
 * shows the new one without waiting for an answer.
 */
#include "app/dialogs/update_check_window.h"

#include "foundation/localization.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/kit_font.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace glimora {

namespace {

struct Texts {
    QString heading;
    QString message;
};

Texts textsFor(const UpdateCheckResult &result)
{
    using Outcome = UpdateCheckResult::Outcome;
    switch (result.outcome) {
    case Outcome::updateAvailable:
        return {localize(QStringLiteral("Glimora Pro %@ is available"), {result.newest->version.text()}),
                localize(QStringLiteral("You have version %@. The release page describes what’s new and how to install it."),
                         {result.currentVersion})};
    case Outcome::upToDate:
        return {localize(QStringLiteral("Glimora Pro is up to date")),
                localize(QStringLiteral("Version %@ is the newest version available."), {result.currentVersion})};
    // Leaving the switch lets the final return serve both a failed check and a value outside the
    // enumerators, so each path returns texts.
    case Outcome::failed:
        break;
    }
    return {localize(QStringLiteral("The update check failed")), result.failure};
}

constexpr int buttonHeight = 32;
constexpr int buttonMinimumWidth = 96;

QLabel *plainLabel(const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Failure texts carry outside words (hosts, server messages).
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}

} // namespace

UpdateCheckWindow::UpdateCheckWindow(const UpdateCheckResult &result, QWidget *parent)
    : QDialog(parent), result_(result)
{
    // Closing, accepting or rejecting deletes the dialog, so whoever keeps a pointer to it needs a
    // guarded one, as present() does.
    setAttribute(Qt::WA_DeleteOnClose);
    // QUrl gives the scheme in lower case, so an address written with "HTTPS" passes too. An
    // available release whose page is plain http keeps its heading but gets the lone OK button.
    if (result.outcome == UpdateCheckResult::Outcome::updateAvailable && result.newest
        && result.newest->page.scheme() == QLatin1String("https"))
        releasePage_ = result.newest->page;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(8);
    heading_ = plainLabel(QString(), kitFont(15, QFont::DemiBold), this);
    message_ = plainLabel(QString(), kitFont(13), this);
    column->addWidget(heading_);
    column->addWidget(message_);
    column->addSpacing(10);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    QAbstractButton *defaultButton = nullptr;
    buttons->addStretch();
    if (releasePage_) {
        auto *later = new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::secondary, buttonHeight}, this);
        auto *view = new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::primary, buttonHeight}, this);
        later_ = later;
        view_ = view;
        connect(later, &QAbstractButton::clicked, this, &QDialog::reject);
        // The page is opened before accept(), because accepting puts this delete-on-close dialog
        // on its way to deletion.
        connect(view, &QAbstractButton::clicked, this, [this] {
            openReleasePage();
            accept();
        });
        buttons->addWidget(later);
        buttons->addWidget(view);
        defaultButton = view;
    } else {
        auto *done = new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::primary, buttonHeight}, this);
        done_ = done;
        connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
        buttons->addWidget(done);
        defaultButton = done;
    }
    // Runs after the branch so that it reaches whichever buttons were made; they are found because
    // each was given this dialog as its parent.
    for (auto *button : findChildren<GlimoraButton *>()) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumWidth(buttonMinimumWidth);
    }
    defaultButton_ = defaultButton;
    column->addLayout(buttons);
    // Less the side margins of 24 each, 372 pixels remain for the wrapping labels, so a long
    // failure text makes the window taller, not wider.
    setFixedWidth(420);
    retranslate();
}

void UpdateCheckWindow::retranslate()
{
    setWindowTitle(localize(QStringLiteral("Software Update")));
    const Texts texts = textsFor(result_);
    heading_->setText(texts.heading);
    message_->setText(texts.message);
    if (later_)
        later_->setText(localize(QStringLiteral("Not Now")));
    if (view_)
        view_->setText(localize(QStringLiteral("View Release")));
    if (done_)
        done_->setText(localize(QStringLiteral("OK")));
}

void UpdateCheckWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void UpdateCheckWindow::keyPressEvent(QKeyEvent *event)
{
    // Key_Enter is the keypad's key. click() emits the same signal as the mouse, so the handlers
    // connected in the constructor run; other keys, Escape among them, go on to QDialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_) {
        defaultButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString UpdateCheckWindow::heading() const
{
    return heading_->text();
}

QString UpdateCheckWindow::message() const
{
    return message_->text();
}

// Does nothing when the constructor kept no page; the scheme was tested there and is not tested
// again.
void UpdateCheckWindow::openReleasePage()
{
    if (releasePage_)
        QDesktopServices::openUrl(*releasePage_);
}

void UpdateCheckWindow::present(const UpdateCheckResult &result)
{
    // Becomes null by itself once the window is deleted, so a window the user has already closed
    // is not touched here. It is pointed at the new window at once, so the old one's later
    // deletion does not clear it.
    static QPointer<UpdateCheckWindow> shown;
    if (shown)
        shown->close();
    shown = new UpdateCheckWindow(result);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

} // namespace glimora
