#include "app/privacy_settings_section.h"

namespace glimora {

PrivacySettingsSection::PrivacySettingsSection(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
}

} // namespace glimora
