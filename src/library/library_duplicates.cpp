// Duplicate checking: byte-identical captures, refreshed when they are shown.

#include "library/library_view_model.h"

namespace glimora {

void LibraryViewModel::refreshDuplicatesIfNeeded()
{
    // The automatic check arrives with the duplicates work; until then the
    // groups stay as they are.
}

} // namespace glimora
