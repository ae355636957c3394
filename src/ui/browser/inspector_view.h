#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// The inspector column of the main window. Still an empty column: the
// inspector itself arrives separately.
class InspectorView : public QWidget {
    Q_OBJECT
public:
    explicit InspectorView(LibraryViewModel &library, QWidget *parent = nullptr);

private:
    LibraryViewModel &library_;
};

} // namespace glimora
