/*
 * Reads and writes the icon and colour pair as raw enum texts, with each key falling back on its
 * own, so a bad icon doesn't cost a good colour.
 */
#include "model/container_appearance.h"

namespace glimora {

namespace {

// Any failure to read the one key falls back to the default choice.
template <typename E>
E decodeOr(const Json &object, const char *key, E fallback)
{
    const auto it = object.find(key);
    // The type check comes first because get on a non-string throws the JSON library's own
    // exception, not a DecodingError.
    if (it == object.end() || !it->is_string())
        return fallback;
    return fromRaw<E>(QString::fromStdString(it->get<std::string>())).value_or(fallback);
}

} // namespace

ContainerAppearance ContainerAppearance::fromJson(const Json &value, const QString &path)
{
    const Json &object = json::requireObject(value, path);
    ContainerAppearance appearance;
    appearance.icon = decodeOr(object, "icon", ContainerIcon::folder);
    appearance.color = decodeOr(object, "color", ContainerColor::teal);
    return appearance;
}

Json ContainerAppearance::toJson() const
{
    return Json{{"icon", rawValue(icon).toStdString()}, {"color", rawValue(color).toStdString()}};
}

} // namespace glimora
