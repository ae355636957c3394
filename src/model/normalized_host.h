#pragma once

#include <QString>
#include <optional>

namespace glimora {

// The host of a web address or bare domain as used for grouping and rule
// matching: "https://" is assumed when the text has no "://", only the host
// is kept (user, port, path, query and fragment dropped), lower-cased,
// without trailing dots and without one leading "www.". Absent for absent or
// blank text, text that does not parse, and an empty host.
std::optional<QString> normalizedHost(const std::optional<QString> &text);

} // namespace glimora
