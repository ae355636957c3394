#pragma once

#include "text_fit_findings.h"

namespace glimora::textfit {

// Whether `finding` is one the design means: a text that is elided by
// intent where it cannot grow, such as a file name on a card.
bool isAllowed(const Finding &finding);

} // namespace glimora::textfit
