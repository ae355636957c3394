#include "app/dialogs/update_check_window.h"

#include "foundation/localization.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/kit_font.h"

#include <QDesktopServices>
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
    : QDialog(parent)
{
    setWindowTitle(localize(QStringLiteral("Software Update")));
    setAttribute(Qt::WA_DeleteOnClose);
    const Texts texts = textsFor(result);
    if (result.outcome == UpdateCheckResult::Outcome::updateAvailable && result.newest
        && result.newest->page.scheme() == QLatin1String("https"))
        releasePage_ = result.newest->page;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(8);
    heading_ = plainLabel(texts.heading, kitFont(15, QFont::DemiBold), this);
    message_ = plainLabel(texts.message, kitFont(13), this);
    column->addWidget(heading_);
    column->addWidget(message_);
    column->addSpacing(10);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    QAbstractButton *defaultButton = nullptr;
    buttons->addStretch();
    if (releasePage_) {
        auto *later = new GlimoraButton(localize(QStringLiteral("Not Now")), {GlimoraButtonStyle::Kind::secondary, buttonHeight}, this);
        auto *view = new GlimoraButton(localize(QStringLiteral("View Release")), {GlimoraButtonStyle::Kind::primary, buttonHeight}, this);
        connect(later, &QAbstractButton::clicked, this, &QDialog::reject);
        connect(view, &QAbstractButton::clicked, this, [this] {
            openReleasePage();
            accept();
        });
        buttons->addWidget(later);
        buttons->addWidget(view);
        defaultButton = view;
    } else {
        auto *done = new GlimoraButton(localize(QStringLiteral("OK")), {GlimoraButtonStyle::Kind::primary, buttonHeight}, this);
        connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
        buttons->addWidget(done);
        defaultButton = done;
    }
    for (auto *button : findChildren<GlimoraButton *>()) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumWidth(buttonMinimumWidth);
    }
    defaultButton_ = defaultButton;
    column->addLayout(buttons);
    setFixedWidth(420);
}

void UpdateCheckWindow::keyPressEvent(QKeyEvent *event)
{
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

void UpdateCheckWindow::openReleasePage()
{
    if (releasePage_)
        QDesktopServices::openUrl(*releasePage_);
}

void UpdateCheckWindow::present(const UpdateCheckResult &result)
{
    static QPointer<UpdateCheckWindow> shown;
    if (shown)
        shown->close();
    shown = new UpdateCheckWindow(result);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

} // namespace glimora
