// Rule activity: a rule check or report that waited for a scan or a Desktop
// synchronisation to end.

#include "library/library_view_model.h"

namespace glimora {

void LibraryViewModel::continuePendingRule()
{
    // Nothing waits until rules can be saved and checked.
}

void LibraryViewModel::deliverPendingRuleReport()
{
    // Nothing is held back until rule reports exist.
}

} // namespace glimora
