/*
 * A bare settings panel that holds the library model and caps its own height.
 */
#include "app/settings_view.h"

namespace glimora {

SettingsView::SettingsView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
}

void SettingsView::setMaxHeight(int height)
{
    setMaximumHeight(height);
}

} // namespace glimora
