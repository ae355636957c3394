#pragma once

#include "foundation/text_enum.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace glimora {

class UserDefaults;

// The interface language the user chose, stored as its raw value under
// "appLanguage" (default system).
enum class AppLanguage {
    system,
    english,
    spanish,
    simplifiedChinese,
    korean,
    japanese,
    german,
    french,
    brazilianPortuguese,
    italian,
};

inline constexpr const char *appLanguageKey = "appLanguage";
// The per-application preferred-languages list, read at the next start.
inline constexpr const char *appleLanguagesKey = "AppleLanguages";

template <> struct TextEnum<AppLanguage> {
    static constexpr const char *typeName = "AppLanguage";
    static constexpr std::array allCases{
        AppLanguage::system, AppLanguage::english, AppLanguage::spanish, AppLanguage::simplifiedChinese,
        AppLanguage::korean, AppLanguage::japanese, AppLanguage::german, AppLanguage::french,
        AppLanguage::brazilianPortuguese, AppLanguage::italian};
    static constexpr std::array<const char *, 10> rawValues{
        "system", "english", "spanish", "simplifiedChinese", "korean",
        "japanese", "german", "french", "brazilianPortuguese", "italian"};
};

// The language stored in the given defaults; an absent key or a text that is
// no raw value gives system.
AppLanguage storedAppLanguage(const UserDefaults &defaults);

// The name in the language picker: each language in its own language, never
// translated; only system ("System / Default") is localised.
QString displayName(AppLanguage language);

// Maps a system language identifier ("pt_BR", "zh-Hant-TW", "en-GB") to one of
// the nine supported locale identifiers, or to nothing.
std::optional<QString> supportedLanguageCode(const QString &identifier);

// The locale identifier of a language ("de", "zh-Hans", "pt-BR"). For system:
// the first of the preferred languages with a supported code, else "en".
QString localeIdentifier(AppLanguage language, const QStringList &preferredLanguages);
QString localeIdentifier(AppLanguage language);
QLocale locale(AppLanguage language, const QStringList &preferredLanguages);
QLocale locale(AppLanguage language);

// Writes the language for the next launch: system removes "AppleLanguages",
// any other language sets it to a list holding its locale identifier.
void applyOverride(AppLanguage language, UserDefaults &defaults);

// The system's preferred interface languages, most preferred first: the
// "AppleLanguages" override as it was when the process started, else the
// desktop's languages (LANGUAGE, LC_MESSAGES, LANG). Asked afresh on every
// call, so system follows the desktop's current list.
QStringList preferredLanguages();
// Replaces where preferredLanguages() comes from (tests); an empty function
// restores the system's.
void setPreferredLanguagesProvider(std::function<QStringList()> provider);

} // namespace glimora
