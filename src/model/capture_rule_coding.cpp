/*
 * Reads and writes the JSON form in which one key names a case and its inner object may carry a
 * payload. A reader calls readCase first, uses the returned index to pick the case, then hands the
 * inner object to payload; withPayload and withoutPayload build the same form for writing.
 */
#include "model/capture_rule_coding.h"

namespace glimora::ruleCoding {

std::pair<std::size_t, const Json *> readCase(const Json &value, const char *const *caseNames, std::size_t caseCount,
                                              const QString &codingPath)
{
    json::requireObject(value, codingPath);
    std::size_t found = caseCount;
    int matches = 0;
    for (std::size_t i = 0; i < caseCount; ++i) {
        if (value.contains(caseNames[i])) {
            found = i;
            ++matches;
        }
    }
    // With no match `found` still equals caseCount, so this check also keeps the index below
    // inside caseNames.
    if (matches != 1)
        throw DecodingError(QStringLiteral("Invalid number of keys found, expected one."), codingPath);
    const QString casePath = json::joinPath(codingPath, QString::fromLatin1(caseNames[found]));
    const Json &caseObject = json::requireObject(value.at(caseNames[found]), casePath);
    // A pointer is returned, not a copy, so the caller must keep `value` alive while using it.
    return {found, &caseObject};
}

QString payloadPath(const QString &codingPath, const char *caseName)
{
    return json::joinPath(json::joinPath(codingPath, QString::fromLatin1(caseName)), QStringLiteral("_0"));
}

const Json &payload(const Json &caseObject, const QString &codingPath, const char *caseName)
{
    const QString casePath = json::joinPath(codingPath, QString::fromLatin1(caseName));
    const auto it = caseObject.find("_0");
    if (it == caseObject.end())
        throw DecodingError::keyNotFound(QStringLiteral("_0"), casePath);
    // A null payload throws a different error from a missing "_0" key.
    if (it->is_null())
        throw DecodingError::valueNotFound(QStringLiteral("_0"), json::joinPath(casePath, QStringLiteral("_0")));
    return *it;
}

Json withPayload(const char *caseName, Json payload)
{
    Json inner = Json::object();
    inner["_0"] = std::move(payload);
    Json outer = Json::object();
    outer[caseName] = std::move(inner);
    return outer;
}

Json withoutPayload(const char *caseName)
{
    Json outer = Json::object();
    outer[caseName] = Json::object();
    return outer;
}

} // namespace glimora::ruleCoding
