#pragma once

#include "foundation/json.h"

#include <QString>
#include <array>
#include <cstddef>
#include <utility>

namespace glimora::ruleCoding {

// The single-key form shared by rule conditions and actions: an object with
// exactly one key that names a case, whose value is an object holding the
// payload under "_0" (or nothing, for cases without a payload).

// Finds the one key of `value` that is among `caseNames` (other keys are
// ignored) and returns its index and its value, which must be an object.
// No such key, or more than one, throws "Invalid number of keys found,
// expected one." at the path of the object.
std::pair<std::size_t, const Json *> readCase(const Json &value, const char *const *caseNames, std::size_t caseCount,
                                              const QString &codingPath);

template <std::size_t N>
std::pair<std::size_t, const Json *> readCase(const Json &value, const std::array<const char *, N> &caseNames,
                                              const QString &codingPath)
{
    return readCase(value, caseNames.data(), N, codingPath);
}

// The path of the payload inside a case object ("condition.formatIs._0").
QString payloadPath(const QString &codingPath, const char *caseName);

// The "_0" value of a case object; absent or null throws.
const Json &payload(const Json &caseObject, const QString &codingPath, const char *caseName);

// {"<case>": {"_0": payload}} and {"<case>": {}}.
Json withPayload(const char *caseName, Json payload);
Json withoutPayload(const char *caseName);

} // namespace glimora::ruleCoding
