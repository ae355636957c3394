/*
 * Checks how a system identifier or a list of preferred languages becomes a supported language,
 * and how that language joins the system's region to give a locale and a first weekday. The three
 * parameterised tables pass their input as arguments. The plain tests below them go through stored
 * settings, the shared localization and the providers of the system locale and preferred
 * languages. Those providers and the shared localization outlive a test, so a test that changes
 * one resets it before it ends.
 */
#include "foundation/app_language.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"

#include <gtest/gtest.h>

// Readable failure output for Qt text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace glimora;

namespace {

struct CodeCase {
    const char *identifier;
    const char *expected; // nullptr: not supported
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// struct. Without it a failing case would be shown as the raw bytes of its pointers.
void PrintTo(const CodeCase &c, std::ostream *out)
{
    *out << c.identifier;
}

class SupportedLanguageCode : public testing::TestWithParam<CodeCase> {};

TEST_P(SupportedLanguageCode, MapsSystemIdentifiers)
{
    const CodeCase &c = GetParam();
    const std::optional<QString> code = supportedLanguageCode(QString::fromUtf8(c.identifier));
    // The two outcomes need separate comparisons: QString::fromUtf8 turns a null pointer into a
    // null string, and an optional holding a null string is not equal to std::nullopt.
    if (c.expected)
        EXPECT_EQ(code, QString::fromUtf8(c.expected)) << c.identifier;
    else
        EXPECT_EQ(code, std::nullopt) << c.identifier;
}

// Neither the separator nor the letter case matters: "PT_br" and "pt-BR" both give "pt-BR". The
// region is dropped for most languages, so "de-AT" gives "de", but for Portuguese and Chinese the
// region or script decides: "zh-CN" is accepted while "zh_TW" is not, and a bare "pt" or "zh"
// takes the supported variant.
INSTANTIATE_TEST_SUITE_P(Table, SupportedLanguageCode,
                         testing::Values(CodeCase { "es-MX", "es" }, CodeCase { "ko_KR", "ko" }, CodeCase { "ja", "ja" },
                                         CodeCase { "de-AT", "de" }, CodeCase { "fr_CA", "fr" },
                                         CodeCase { "it-CH", "it" }, CodeCase { "pt-BR", "pt-BR" },
                                         CodeCase { "PT_br", "pt-BR" }, CodeCase { "pt", "pt-BR" },
                                         // European Portuguese is not offered, and stops the rules.
                                         CodeCase { "pt-PT", nullptr }, CodeCase { "pt_AO", nullptr },
                                         CodeCase { "zh-Hans-CN", "zh-Hans" }, CodeCase { "zh-CN", "zh-Hans" },
                                         CodeCase { "zh", "zh-Hans" }, CodeCase { "zh-Hant-TW", nullptr },
                                         CodeCase { "zh_TW", nullptr }, CodeCase { "zh-HK", nullptr },
                                         CodeCase { "zh-MO", nullptr }, CodeCase { "en_GB", "en" },
                                         CodeCase { "EN-us", "en" }, CodeCase { "ru-RU", nullptr },
                                         CodeCase { "nl", nullptr }, CodeCase { "C", nullptr }, CodeCase { "", nullptr }));

struct WalkCase {
    QStringList preferred;
    QString expected;
};

// An empty list is printed as "none", since joining it would leave the case without a visible
// description.
void PrintTo(const WalkCase &c, std::ostream *out)
{
    *out << (c.preferred.isEmpty() ? std::string("none") : c.preferred.join(u',').toStdString());
}

class SystemLocaleWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(SystemLocaleWalk, TakesTheFirstSupportedLanguageElseEnglish)
{
    const WalkCase &c = GetParam();
    EXPECT_EQ(localeIdentifier(AppLanguage::system, c.preferred), c.expected) << c.preferred.join(u',').toStdString();
}

// An unsupported entry is skipped rather than ending the walk: "pt-PT" maps to nothing, so "fr-CA"
// is tried next and gives "fr". English is the answer when the list runs out, as with "ru-RU" and
// "nl-NL", and when it is empty from the start.
INSTANTIATE_TEST_SUITE_P(Table, SystemLocaleWalk,
                         testing::Values(WalkCase { { "pt-PT", "fr-CA" }, "fr" }, WalkCase { { "zh-Hant-TW", "ja-JP" }, "ja" },
                                         WalkCase { { "zh-Hans-CN" }, "zh-Hans" }, WalkCase { { "zh-CN" }, "zh-Hans" },
                                         WalkCase { { "ru-RU", "nl-NL" }, "en" }, WalkCase { { "en_GB" }, "en" },
                                         WalkCase { { "pt" }, "pt-BR" }, WalkCase { {}, "en" }));

struct RegionCase {
    const char *language; // a locale identifier of appLanguage
    const char *system;
    const char *expected; // the locale's name
    // Held apart from the locale because the two can disagree: "de" on "en_US" expects the formats
    // of de_DE but a week that starts on Sunday.
    Qt::DayOfWeek firstDayOfWeek;
    const char *decimalPoint;
    const char *groupSeparator;
};

void PrintTo(const RegionCase &c, std::ostream *out)
{
    *out << c.language << " on " << c.system;
}

class AppLocaleInRegion : public testing::TestWithParam<RegionCase> {};

TEST_P(AppLocaleInRegion, WritesTheLanguageWithTheWeekOfTheUsersRegion)
{
    const RegionCase &c = GetParam();
    const AppLocale app = appLocale(QString::fromUtf8(c.language), QLocale(QString::fromUtf8(c.system)));
    // QLocale::name() gives language and territory without the script, which is why the rows for
    // "zh-Hans" expect names such as "zh_CN".
    EXPECT_EQ(app.locale.name(), QString::fromUtf8(c.expected));
    EXPECT_EQ(app.firstDayOfWeek, c.firstDayOfWeek);
    EXPECT_EQ(app.locale.decimalPoint(), QString::fromUtf8(c.decimalPoint));
    EXPECT_EQ(app.locale.groupSeparator(), QString::fromUtf8(c.groupSeparator));
    // The locale's table is the chosen language's.
    EXPECT_EQ(supportedLanguageCode(app.locale.name()), QString::fromUtf8(c.language));
}

// The expected name shows which rule applied. For "en" on "de_DE" Qt has en_DE, so the numbers
// follow Germany with a decimal comma. For "ja" on "de_DE" there is no such pair, so ja_JP
// supplies the formats and Germany only the Monday. "zh_HK" and "pt_PT" map to no supported
// language in the first table, so using those names would break the last check of the test. With
// "C" the language's own region supplies the week too.
INSTANTIATE_TEST_SUITE_P(
    Table, AppLocaleInRegion,
    testing::Values(
        // The system's own language: the system locale.
        RegionCase{"en", "en_GB", "en_GB", Qt::Monday, ".", ","},
        RegionCase{"en", "en_US", "en_US", Qt::Sunday, ".", ","},
        RegionCase{"de", "de_CH", "de_CH", Qt::Monday, ".", "’"},
        // Another language in the region, where Qt knows the pair.
        RegionCase{"en", "de_DE", "en_DE", Qt::Monday, ",", "."},
        RegionCase{"es", "en_US", "es_US", Qt::Sunday, ".", ","},
        RegionCase{"fr", "de_CH", "fr_CH", Qt::Monday, ",", " "},
        RegionCase{"zh-Hans", "en_SG", "zh_SG", Qt::Sunday, ".", ","},
        // A pair Qt lacks: the language's own formats, the region's week.
        RegionCase{"de", "en_US", "de_DE", Qt::Sunday, ",", "."},
        RegionCase{"ja", "de_DE", "ja_JP", Qt::Monday, ".", ","},
        RegionCase{"ko", "en_GB", "ko_KR", Qt::Monday, ".", ","},
        // A pair that would name another table: Portuguese of Portugal,
        // Traditional Chinese.
        RegionCase{"pt-BR", "pt_PT", "pt_BR", Qt::Sunday, ",", "."},
        RegionCase{"pt-BR", "fr_FR", "pt_BR", Qt::Monday, ",", "."},
        RegionCase{"zh-Hans", "zh_HK", "zh_CN", Qt::Sunday, ".", ","},
        // A system that names no region.
        RegionCase{"en", "C", "en_US", Qt::Sunday, ".", ","},
        RegionCase{"de", "C", "de_DE", Qt::Monday, ",", "."}));

TEST(AppLanguage, TheLocaleTakesTheRegionOfTheCurrentSystemLocale)
{
    setSystemLocaleProvider([] { return QLocale("en_GB"); });
    EXPECT_EQ(locale(AppLanguage::english), QLocale("en_GB"));
    // Qt has no German locale for the United Kingdom, so the formats are those of Germany and only
    // the Monday comes from en_GB.
    EXPECT_EQ(appLocale(AppLanguage::german), (AppLocale{QLocale("de_DE"), Qt::Monday}));
    setSystemLocaleProvider([] { return QLocale("en_US"); });
    // The same call now gives Sunday, which shows that the region is read at the call and not kept
    // from the earlier one.
    EXPECT_EQ(appLocale(AppLanguage::german), (AppLocale{QLocale("de_DE"), Qt::Sunday}));
    // System: the first supported preferred language, in the region.
    setPreferredLanguagesProvider([] { return QStringList{"ru-RU", "es-ES"}; });
    // "ru-RU" is skipped and "es-ES" contributes only its language; the region still comes from
    // the system locale en_US, hence es_US and not es_ES.
    EXPECT_EQ(locale(AppLanguage::system), QLocale("es_US"));
    setPreferredLanguagesProvider({});
    setSystemLocaleProvider({});
}

TEST(AppLanguage, SystemFollowsTheCurrentPreferredListOnEveryRead)
{
    QStringList current { "de-DE" };
    // The provider captures the list by reference, so the assignment further down reaches it
    // without a second registration. A value remembered from the first read would still answer
    // "de".
    setPreferredLanguagesProvider([&current] { return current; });
    EXPECT_EQ(localeIdentifier(AppLanguage::system), "de");
    current = { "ru-RU", "ko-KR" };
    EXPECT_EQ(localeIdentifier(AppLanguage::system), "ko");
    EXPECT_EQ(locale(AppLanguage::system), QLocale("ko"));
    // This has to happen before the test returns: the provider refers to a local list, and a later
    // call would read it after its lifetime has ended.
    setPreferredLanguagesProvider({});
}

TEST(AppLanguage, LanguagesHaveFixedLocalesAndNamesInTheirOwnLanguage)
{
    EXPECT_EQ(localeIdentifier(AppLanguage::brazilianPortuguese), "pt-BR");
    EXPECT_EQ(localeIdentifier(AppLanguage::simplifiedChinese), "zh-Hans");
    EXPECT_EQ(locale(AppLanguage::german), QLocale("de"));
    EXPECT_EQ(displayName(AppLanguage::japanese), QString::fromUtf8("日本語"));

    // Only system goes through the tables; the language names never do.
    Localization::shared().applyLanguage(AppLanguage::german);
    EXPECT_EQ(displayName(AppLanguage::system), "System / Standard");
    EXPECT_EQ(displayName(AppLanguage::french), QString::fromUtf8("Français"));
    // Puts the shared localization back to English for whatever runs next in this process, and
    // lets the next check show that the title follows the change.
    Localization::shared().applyLanguage(AppLanguage::english);
    EXPECT_EQ(displayName(AppLanguage::system), "System / Default");
}

TEST(AppLanguage, RawValuesAreExactAndOrdered)
{
    const auto cases = allCases<AppLanguage>();
    // An assertion that stops the test, because front() and back() on an empty list would be
    // undefined.
    ASSERT_EQ(cases.size(), 10u);
    EXPECT_EQ(cases.front(), AppLanguage::system);
    EXPECT_EQ(cases.back(), AppLanguage::italian);
    // The round trip also shows that no two cases share a raw value, since one text can be read
    // back as one case only.
    for (const AppLanguage language : cases)
        EXPECT_EQ(fromRaw<AppLanguage>(rawValue(language)), language);
    // Raw values are the text kept under "appLanguage", so renaming one would make a stored choice
    // unreadable and send that user back to the system language.
    EXPECT_EQ(rawValue(AppLanguage::brazilianPortuguese), "brazilianPortuguese");
    EXPECT_EQ(fromRaw<AppLanguage>("German"), std::nullopt);
    EXPECT_EQ(fromRaw<AppLanguage>(" german"), std::nullopt);
}

TEST(AppLanguage, AMisspeltStoredLanguageStartsWithSystem)
{
    // Japanese makes the fallback recognisable: a result of "ja" can only come from following the
    // system list, whereas English could also be the last resort of the walk.
    setPreferredLanguagesProvider([] { return QStringList { "ja-JP" }; });
    UserDefaults defaults;
    EXPECT_EQ(storedAppLanguage(defaults), AppLanguage::system);
    for (const char *stored : { "Germna", "German", "GERMAN" }) {
        defaults.setString("appLanguage", stored);
        EXPECT_EQ(storedAppLanguage(defaults), AppLanguage::system) << stored;
        EXPECT_EQ(Localization(storedAppLanguage(defaults)).locale(), QLocale("ja")) << stored;
    }
    // The counterpart to the loop: the exact raw value under the same key is accepted, so the
    // rejections above are due to the spelling and not to the key.
    defaults.setString("appLanguage", "german");
    EXPECT_EQ(storedAppLanguage(defaults), AppLanguage::german);
    setPreferredLanguagesProvider({});
}

TEST(AppLanguage, ApplyOverrideWritesTheListForTheNextStart)
{
    UserDefaults defaults;
    applyOverride(AppLanguage::japanese, defaults);
    EXPECT_EQ(defaults.stringList("AppleLanguages"), QStringList { "ja" });
    // The second call replaces the list instead of adding to it, so exactly one language remains.
    applyOverride(AppLanguage::brazilianPortuguese, defaults);
    EXPECT_EQ(defaults.stringList("AppleLanguages"), QStringList { "pt-BR" });
    // Choosing the system language removes the key altogether; an empty list left behind would
    // fail this check.
    applyOverride(AppLanguage::system, defaults);
    EXPECT_FALSE(defaults.contains("AppleLanguages"));
}

} // namespace
