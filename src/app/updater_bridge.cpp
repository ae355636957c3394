#include "app/updater_bridge.h"

namespace glimora {

void attachUpdater(LibraryViewModel &)
{
}

} // namespace glimora
