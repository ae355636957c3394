/*
 * Opens a list of captures through the library, either at once or after a confirmation. The caller
 * gets the dialog back in the second case, and the opening then happens in the handler of its
 * confirmed signal.
 */
#include "ui/browser/capture_opening.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/confirmation_dialog.h"

#include <QPointer>

namespace glimora::CaptureOpening {

ConfirmationDialog *open(LibraryViewModel &library, const QList<Capture> &captures, QWidget *parent)
{
    // Ten captures still open directly and eleven ask. An empty list also ends here, opening
    // nothing.
    if (captures.size() <= openWithoutAsking) {
        for (const Capture &capture : captures)
            library.openCapture(capture);
        return nullptr;
    }
    auto *dialog = new ConfirmationDialog(localize(QStringLiteral("Open")), ConfirmationDialog::ConfirmRole::plain, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTitle(localize(QStringLiteral("Open %lld captures?"), { qlonglong(captures.size()) }));
    dialog->setMessage(localize(QStringLiteral("Each one opens in its own window of its default application.")));
    // The list asked about, kept as it was: whatever the selection becomes
    // while the question is open, no other capture is opened.
    QPointer<LibraryViewModel> model(&library);
    // The dialog is the connection's context, so the handler goes with it. The QPointer covers the
    // other case, a library destroyed before the answer.
    QObject::connect(dialog, &ConfirmationDialog::confirmed, dialog, [model, captures] {
        if (!model)
            return;
        for (const Capture &capture : captures)
            model->openCapture(capture);
    });
    dialog->open();
    return dialog;
}

} // namespace glimora::CaptureOpening
