#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// The settings panel shown in the window's modal.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    explicit SettingsView(LibraryViewModel &library, QWidget *parent = nullptr);

    // The panel never grows taller than this (the window content's height
    // minus the modal margin).
    void setMaxHeight(int height);

private:
    LibraryViewModel &library_;
};

} // namespace glimora
