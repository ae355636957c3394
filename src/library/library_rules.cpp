// The rule engine: runs the user's auto-organise rules over the captures they
// have not acted on yet.

#include "library/library_view_model.h"

namespace glimora {

QHash<QUuid, int> LibraryViewModel::applyRules()
{
    // The engine itself arrives with the rules work; until then no rule acts
    // and nothing is counted.
    return {};
}

} // namespace glimora
