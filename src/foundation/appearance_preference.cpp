/*
 * Reads the stored appearance choice, gives it a title and resolves it to dark or light. Only the
 * system choice looks at the desktop; the other two ignore both further arguments of
 * effectiveAppearance().
 */
#include "foundation/appearance_preference.h"

#include "foundation/localization.h"
#include "foundation/user_defaults.h"

#include <array>

namespace glimora {


AppearancePreference storedAppearancePreference(const UserDefaults &defaults)
{
    const std::optional<QString> stored = defaults.string(QString::fromLatin1(appearancePreferenceKey));
    if (!stored)
        return AppearancePreference::dark;
    // fromRaw() gives nothing for an unknown text, so a damaged setting ends as dark, just like a
    // missing one.
    return fromRaw<AppearancePreference>(*stored).value_or(AppearancePreference::dark);
}

QString title(AppearancePreference preference)
{
    switch (preference) {
    case AppearancePreference::dark:
        return localize(QStringLiteral("Dark"));
    case AppearancePreference::light:
        return localize(QStringLiteral("Light"));
    case AppearancePreference::system:
        return localize(QStringLiteral("System"));
    }
    return {};
}

EffectiveAppearance effectiveAppearance(AppearancePreference preference,
                                        std::optional<EffectiveAppearance> desktopColorScheme,
                                        const QPalette &platformPalette)
{
    switch (preference) {
    case AppearancePreference::dark:
        return EffectiveAppearance::dark;
    case AppearancePreference::light:
        return EffectiveAppearance::light;
    case AppearancePreference::system:
        break;
    }
    // The desktop's word comes before the palette: a stated light scheme gives light even if the
    // platform palette is dark.
    if (desktopColorScheme)
        return *desktopColorScheme;
    return Palette::appearanceOf(platformPalette);
}

} // namespace glimora
