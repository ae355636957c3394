#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// One section of the settings panel's grouped form.
class PrivacySettingsSection : public QWidget {
    Q_OBJECT
public:
    explicit PrivacySettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

private:
    LibraryViewModel &library_;
};

} // namespace glimora
