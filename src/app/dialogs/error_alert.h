#pragma once

#include "ui/kit/confirmation_dialog.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace glimora {

class LibraryViewModel;

// Shows the model's error text as the window-modal alert "Something went
// wrong" for as long as the text is set. Any way of closing the alert clears
// the text; whatever modal is open stays open behind it.
class ErrorAlert : public QObject {
    Q_OBJECT
public:
    ErrorAlert(LibraryViewModel &library, QWidget *host);

    // The alert's window, without its message: wide enough for its title in
    // the window's title bar and for message lines of a comfortable length,
    // with the one button "OK", which Return and Escape answer as well.
    static ConfirmationDialog *makeDialog(QWidget *parent);

    // The alert on screen now, if any.
    ConfirmationDialog *dialog() const { return dialog_; }

private:
    void update();

    LibraryViewModel &library_;
    QWidget *host_;
    QPointer<ConfirmationDialog> dialog_;
};

} // namespace glimora
