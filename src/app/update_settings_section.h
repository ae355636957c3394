#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// One section of the settings panel's grouped form.
class UpdateSettingsSection : public QWidget {
    Q_OBJECT
public:
    explicit UpdateSettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

private:
    LibraryViewModel &library_;
};

} // namespace glimora
