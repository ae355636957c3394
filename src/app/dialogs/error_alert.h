#pragma once

#include <QObject>
#include <QPointer>

#include <QMessageBox>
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

    // The alert on screen now, if any.
    QMessageBox *messageBox() const { return box_; }

private:
    void update();
    void retranslate();
    bool eventFilter(QObject *watched, QEvent *event) override;

    LibraryViewModel &library_;
    QWidget *host_;
    QPointer<QMessageBox> box_;
};

} // namespace glimora
