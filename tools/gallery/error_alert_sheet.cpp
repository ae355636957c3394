// The error alert "Something went wrong" as its window shows it: with a
// one-line message and with a long one that wraps, in the language drawn.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "app/dialogs/error_alert.h"
#include "foundation/localization.h"
#include "services/file_operations.h"
#include "ui/kit/confirmation_dialog.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// The alerts, each given an error as the model would make it now: the model
// makes its texts in the language of the moment, so a switch brings errors
// in the new language.
class ErrorAlertSheet : public QWidget {
public:
    ErrorAlertSheet()
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(6);
        for (const QString &caption : {QStringLiteral("Short message"), QStringLiteral("Long message")}) {
            column->addWidget(gallery::caption(caption));
            ConfirmationDialog *alert = ErrorAlert::makeDialog(nullptr);
            // Drawn inside the sheet rather than as a window of its own.
            alert->setWindowFlags(Qt::Widget);
            column->addWidget(alert, 0, Qt::AlignLeft);
            column->addSpacing(18);
            alerts_ << alert;
        }
        column->addStretch(1);
        showMessages();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            showMessages();
    }

private:
    void showMessages()
    {
        alerts_[0]->setMessage(FileOperationError::fileMissing(QStringLiteral("Checkout page.png")).description());
        alerts_[1]->setMessage(localize(QStringLiteral("“%@” could not be moved to “%@”: %@"),
                                        {QStringLiteral("Checkout page – step 2 of 3.png"), QStringLiteral("Client Portal"),
                                         QStringLiteral("No space left on device")}));
    }

    QList<ConfirmationDialog *> alerts_;
};

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("error-alert"), QSize(), [] {
    glimora::gallery::settleMotion();
    return new ErrorAlertSheet;
});
