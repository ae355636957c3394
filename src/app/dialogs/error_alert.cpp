#include "app/dialogs/error_alert.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace glimora {

ErrorAlert::ErrorAlert(LibraryViewModel &library, QWidget *host)
    : QObject(host), library_(library), host_(host)
{
    connect(&library_, &LibraryViewModel::errorMessageChanged, this, &ErrorAlert::update);
    update();
}

void ErrorAlert::update()
{
    const std::optional<QString> &message = library_.errorMessage();
    if (!message) {
        if (box_)
            box_->close();
        return;
    }
    if (!box_) {
        box_ = new QMessageBox(host_);
        box_->setObjectName(QStringLiteral("errorAlert"));
        box_->setIcon(QMessageBox::Warning);
        box_->setTextFormat(Qt::PlainText);
        box_->setWindowModality(Qt::WindowModal);
        box_->setAttribute(Qt::WA_DeleteOnClose);
        box_->addButton(QMessageBox::Ok);
        box_->installEventFilter(this);
        // Every ending (the button, Escape, the window's close button) clears
        // the text; the model then finds nothing more to show.
        connect(box_, &QDialog::finished, this, [this] { library_.setErrorMessage(std::nullopt); });
        retranslate();
    }
    // The error is outside text: never read as markup.
    box_->setInformativeText(*message);
    if (auto *label = box_->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    if (!box_->isVisible())
        box_->open();
}

void ErrorAlert::retranslate()
{
    if (!box_)
        return;
    const QString title = localize(QStringLiteral("Something went wrong"));
    box_->setWindowTitle(title);
    box_->setText(title);
    if (QAbstractButton *ok = box_->button(QMessageBox::Ok))
        ok->setText(localize(QStringLiteral("OK")));
}

bool ErrorAlert::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_ && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

} // namespace glimora
