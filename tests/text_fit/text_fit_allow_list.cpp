#include "text_fit_allow_list.h"

#include <iterator>

namespace glimora::textfit {

namespace {

// A finding about the widget at the end of `path` (ancestors' classes
// joined by " > ", without the namespace).
struct Allowance {
    Finding::Kind kind;
    const char *path;
};

// Each entry is a text the design elides on purpose, in a place whose size
// is fixed by the layout around it.
constexpr Allowance allowances[] = {
    {Finding::Kind::elided, "CaptureCard"},  // a capture's file name on its card, cut in the middle
};

} // namespace

bool isAllowed(const Finding &finding)
{
    return std::any_of(std::begin(allowances), std::end(allowances), [&](const Allowance &allowance) {
        return allowance.kind == finding.kind && finding.path.endsWith(QLatin1String(allowance.path));
    });
}

} // namespace glimora::textfit
