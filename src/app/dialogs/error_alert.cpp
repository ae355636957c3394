#include "app/dialogs/error_alert.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/confirmation_dialog.h"

namespace glimora {

ErrorAlert::ErrorAlert(LibraryViewModel &library, QWidget *host)
    : QObject(host), library_(library), host_(host)
{
    connect(&library_, &LibraryViewModel::errorMessageChanged, this, &ErrorAlert::update);
    update();
}

ConfirmationDialog *ErrorAlert::makeDialog(QWidget *parent)
{
    auto *dialog = new ConfirmationDialog(QString(), ConfirmationDialog::ConfirmRole::plain, parent);
    dialog->setObjectName(QStringLiteral("errorAlert"));
    // An alert only informs: its one button acknowledges.
    dialog->setCancelShown(false);
    dialog->setTexts([](ConfirmationDialog &shown) {
        shown.setTitle(localize(QStringLiteral("Something went wrong")));
        shown.setConfirmTitle(localize(QStringLiteral("OK")));
    });
    return dialog;
}

void ErrorAlert::update()
{
    const std::optional<QString> &message = library_.errorMessage();
    if (!message) {
        if (dialog_)
            dialog_->dismiss();
        return;
    }
    if (!dialog_) {
        dialog_ = makeDialog(host_);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        // Every ending (the button, Return, Escape, the window's close
        // button) clears the text; the model then finds nothing more to show.
        connect(dialog_, &QDialog::finished, this, [this] {
            // A closed alert is answered; a later error opens a new one.
            dialog_ = nullptr;
            library_.setErrorMessage(std::nullopt);
        });
    }
    // The error is shown as it stands: plain text, never looked up.
    dialog_->setMessage(*message);
    if (!dialog_->isVisible())
        dialog_->open();
}

} // namespace glimora
