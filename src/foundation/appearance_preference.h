#pragma once

#include "foundation/palette.h"
#include "foundation/text_enum.h"

#include <QPalette>
#include <QString>
#include <optional>

namespace glimora {

class UserDefaults;

// The user's choice of interface appearance, stored as its raw value under
// "appearancePreference" (default dark).
enum class AppearancePreference { dark, light, system };

inline constexpr const char *appearancePreferenceKey = "appearancePreference";

template <> struct TextEnum<AppearancePreference> {
    static constexpr const char *typeName = "AppearancePreference";
    static constexpr std::array allCases{AppearancePreference::dark, AppearancePreference::light, AppearancePreference::system};
    static constexpr std::array<const char *, 3> rawValues{"dark", "light", "system"};
};

// The preference stored in the given defaults; an absent key or a text that
// is no raw value gives dark.
AppearancePreference storedAppearancePreference(const UserDefaults &defaults);

// The localised title for the appearance picker: "Dark", "Light", "System".
QString title(AppearancePreference preference);

// What the preference shows. Dark and light are fixed; system follows the
// desktop's colour scheme when the desktop states one, and otherwise the
// lightness of the platform's own palette. (Applying it to the widgets is the
// job of the application's appearance applier.)
EffectiveAppearance effectiveAppearance(AppearancePreference preference,
                                        std::optional<EffectiveAppearance> desktopColorScheme,
                                        const QPalette &platformPalette);

} // namespace glimora
