#pragma once

#include "foundation/json.h"
#include "model/container_color.h"
#include "model/container_icon.h"

namespace glimora {

// The look of a project or collection: an icon drawn in an accent colour.
struct ContainerAppearance {
    ContainerIcon icon = ContainerIcon::folder;
    ContainerColor color = ContainerColor::teal;

    // Requires a JSON object (anything else throws); inside it a missing,
    // null or unknown "icon" gives folder and "color" gives teal.
    static ContainerAppearance fromJson(const Json &value, const QString &path = {});
    // {"color": raw, "icon": raw}, both always written.
    Json toJson() const;

    friend bool operator==(const ContainerAppearance &, const ContainerAppearance &) = default;
};

} // namespace glimora
