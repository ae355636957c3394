#include "app/update_settings_section.h"

namespace glimora {

UpdateSettingsSection::UpdateSettingsSection(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
}

} // namespace glimora
