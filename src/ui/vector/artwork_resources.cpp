#include "ui/vector/artwork_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initialiseArtworkResources()
{
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(brand);
    Q_INIT_RESOURCE(samples);
}

namespace glimora {

void registerArtworkResources()
{
    static const bool registered = [] {
        initialiseArtworkResources();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace glimora
