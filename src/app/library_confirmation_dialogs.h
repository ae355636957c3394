#pragma once

#include <QObject>

class QWidget;

namespace glimora {

class LibraryViewModel;

// Presents the five confirmation dialogs over `host` while their trigger
// fields in the model hold a value.
class LibraryConfirmationDialogs : public QObject {
    Q_OBJECT
public:
    LibraryConfirmationDialogs(LibraryViewModel &library, QWidget *host);

private:
    LibraryViewModel &library_;
    QWidget *host_;
};

} // namespace glimora
