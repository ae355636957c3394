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

// The locale the application formats numbers and dates with, and the day its
// weeks start on.
struct AppLocale {
    QLocale locale;
    Qt::DayOfWeek firstDayOfWeek = locale.firstDayOfWeek();
    friend bool operator==(const AppLocale &, const AppLocale &) = default;
};

// The language of a locale identifier in the user's region, as a native
// application has it: en on an en_GB system is en_GB, de on an en_US system
// writes German numbers and dates with the week of the US. Where the system's
// own language is that language, the system locale itself (it carries the
// user's separate number and time settings). Where Qt has no data for the
// language in that region (de_US), or the pair would name another language's
// table (Portuguese in Portugal), the language's own locale with the week of
// the region. A system that names no region (C) leaves the language's own.
AppLocale appLocale(const QString &identifier, const QLocale &system);
// The stored or chosen language in the region of systemLocale().
AppLocale appLocale(AppLanguage language);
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

// The locale of the user's system (QLocale::system(): LC_ALL, LC_NUMERIC,
// LC_TIME, LANG), whose region the application's locale takes.
QLocale systemLocale();
// Replaces where systemLocale() comes from (tests); an empty function
// restores the system's.
void setSystemLocaleProvider(std::function<QLocale()> provider);

} // namespace glimora
