/*
 * Exercises the switch of language at run time. Localization::applyLanguage sets the current
 * locale and table, and localize, localizeWithDefault and Qt's own translate then read from them,
 * unless a call names a locale itself. fillPlaceholders, which puts arguments into a text, is also
 * tested on its own. The Localization object is shared by the whole process, so the fixture puts
 * it back to English before and after each of its tests; a test that switches language relies on
 * that.
 */
#include "foundation/localization.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QSignalSpy>
#include <gtest/gtest.h>

// Readable failure output for Qt text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace glimora;

namespace {

// Starts every test in English with a fixed system language list.
class LocalizationTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Set before the language is applied, so the languages of the machine running the tests
        // have no say in the result.
        setPreferredLanguagesProvider([] { return QStringList { "en-US" }; });
        Localization::shared().applyLanguage(AppLanguage::english);
    }
    void TearDown() override
    {
        // English is restored while the fixed language list is still in place; only then is the
        // provider replaced by an empty one.
        Localization::shared().applyLanguage(AppLanguage::english);
        setPreferredLanguagesProvider({});
    }
};

// Counts the LanguageChange events that reach the application object. A filter installed on that
// object also sees events meant for other objects, so the receiver has to be compared, or one
// switch could be counted once per widget or window.
class LanguageChangeCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false lets the event go on to its receiver; the filter only watches.
        return false;
    }
};

TEST_F(LocalizationTest, EveryTableIsCompiledIntoTheBinary)
{
    for (const char *code : { "en", "es", "zh_Hans", "ko", "ja", "de", "fr", "pt_BR", "it" })
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/glimora_%1.qm").arg(code))) << code;

    const Localization::Bundle english = Localization::applicationBundle();
    ASSERT_TRUE(english);
    EXPECT_FALSE(english->isEmpty());
    // The system entry stands for whichever language the provider yields, and English is the table
    // the others are compared with, so both are left out.
    for (const AppLanguage language : allCases<AppLanguage>()) {
        if (language == AppLanguage::system || language == AppLanguage::english)
            continue;
        const Localization::Bundle bundle = Localization::bundleFor(locale(language));
        ASSERT_TRUE(bundle) << rawValue(language).toStdString();
        // A lookup that finds no table hands back the English one, so equality here would mean
        // that the language's own table was not found.
        EXPECT_NE(bundle, english) << rawValue(language).toStdString();
        // Loaded once, then shared.
        EXPECT_EQ(bundle, Localization::bundleFor(locale(language)));
    }
    // Unsupported locales read the application's own table.
    EXPECT_EQ(Localization::bundleFor(QLocale("pt-PT")), english);
    // Russian has no table at all, whereas pt-PT above has a near relative in pt-BR and is still
    // not given it.
    EXPECT_EQ(Localization::bundleFor(QLocale("ru")), english);
}

TEST_F(LocalizationTest, SwitchingToGermanAtRunTimeRetranslatesAndNotifies)
{
    Localization &localization = Localization::shared();
    // The spies start after SetUp() has applied English, so they count only the switches made in
    // this test.
    QSignalSpy localeSpy(&localization, &Localization::localeChanged);
    QSignalSpy bundleSpy(&localization, &Localization::bundleChanged);
    LanguageChangeCounter languageChanges;
    QCoreApplication::instance()->installEventFilter(&languageChanges);

    EXPECT_EQ(localize("Dark"), "Dark");
    localization.applyLanguage(AppLanguage::german);
    // Delivers events that are still queued before the counts are read.
    QCoreApplication::processEvents();

    EXPECT_EQ(localization.locale(), QLocale("de"));
    EXPECT_EQ(localeSpy.count(), 1);
    EXPECT_EQ(bundleSpy.count(), 1);
    // At least one rather than exactly one, because Qt sends this event both when a translator is
    // installed and when one is removed.
    EXPECT_GE(languageChanges.count, 1);
    EXPECT_EQ(localize("Dark"), "Dunkel");
    EXPECT_EQ(localize("Just now"), "Gerade eben");
    // Qt's own lookup sees the installed table too.
    EXPECT_EQ(QCoreApplication::translate("Glimora", "Light"), "Hell");

    localization.applyLanguage(AppLanguage::english);
    EXPECT_EQ(localize("Dark"), "Dark");
    EXPECT_EQ(QCoreApplication::translate("Glimora", "Light"), "Light");
    // One change to German and one back to English.
    EXPECT_EQ(localeSpy.count(), 2);
    QCoreApplication::instance()->removeEventFilter(&languageChanges);
}

TEST_F(LocalizationTest, ChoosingTheLanguageAlreadyReachedThroughSystemNotifiesNobody)
{
    // German comes first in the list, so the system choice resolves to it.
    setPreferredLanguagesProvider([] { return QStringList { "de-DE", "en-US" }; });
    Localization &localization = Localization::shared();
    localization.applyLanguage(AppLanguage::system);
    // The rest of the test depends on this: German must already be current before the spies are
    // attached.
    ASSERT_EQ(localization.locale(), QLocale("de"));
    const Localization::Bundle bundle = localization.bundle();

    QSignalSpy localeSpy(&localization, &Localization::localeChanged);
    QSignalSpy bundleSpy(&localization, &Localization::bundleChanged);
    // Three ways of setting what is already set: by language, by locale and by table. A signal
    // from any of them would make listeners retranslate for nothing.
    localization.applyLanguage(AppLanguage::german);
    localization.setLocale({QLocale("de")});
    localization.setBundle(bundle);
    EXPECT_EQ(localeSpy.count(), 0);
    EXPECT_EQ(bundleSpy.count(), 0);
    EXPECT_EQ(localization.bundle(), bundle);
}

TEST_F(LocalizationTest, CountedKeysTakeThePluralFormOfEachLanguage)
{
    struct Case {
        AppLanguage language;
        qlonglong count;
        const char *expected;
    };
    // The rows cover languages that differ in their plural rules: French puts 0 with the singular
    // where English uses the plural, and Japanese and Korean do not change the noun with the
    // number.
    const Case cases[] = {
        { AppLanguage::english, 1, "1 capture" },
        { AppLanguage::english, 0, "0 captures" },
        { AppLanguage::english, 2, "2 captures" },
        // A negative count picks its form by magnitude (Qt reads -1 as "no count").
        { AppLanguage::english, -1, "-1 capture" },
        { AppLanguage::german, 1, "1 Aufnahme" },
        { AppLanguage::german, 3, "3 Aufnahmen" },
        { AppLanguage::french, 0, "0 capture" },
        { AppLanguage::french, 2, "2 captures" },
        { AppLanguage::brazilianPortuguese, 1, "1 captura" },
        { AppLanguage::brazilianPortuguese, 5, "5 capturas" },
        { AppLanguage::japanese, 5, "5 件のキャプチャ" },
        { AppLanguage::korean, 1, "캡처 1개" },
    };
    for (const Case &c : cases) {
        Localization::shared().applyLanguage(c.language);
        EXPECT_EQ(localize("%lld captures", { c.count }), QString::fromUtf8(c.expected))
            << rawValue(c.language).toStdString() << " " << c.count;
    }
    // The explicit-locale lookup reads that locale's table whatever is current.
    EXPECT_EQ(localize("%lld captures", { 1 }, QLocale("de")), "1 Aufnahme");
}

TEST_F(LocalizationTest, UnknownKeysShowTheirEnglishTextFilledIn)
{
    Localization::shared().applyLanguage(AppLanguage::german);
    // A key without an entry serves as its own text. The placeholders are still filled in order:
    // %@ takes "this" and %lld takes 9.
    EXPECT_EQ(localize("Nothing like %@ in %lld tables", { "this", 9 }), "Nothing like this in 9 tables");
    EXPECT_EQ(localize("Not translated"), "Not translated");
}

TEST_F(LocalizationTest, KeysWithADefaultText)
{
    // The first argument is the key to look up and the second the text used when no entry exists.
    // Two keys share the English word "Desktop", so a language can translate the two places
    // differently.
    EXPECT_EQ(localizeWithDefault("DesktopViewport", "Desktop"), "Desktop");
    EXPECT_EQ(localizeWithDefault("DesktopFolder", "Desktop"), "Desktop");
    EXPECT_EQ(localizeWithDefault("NoSuchKey", "Fallback"), "Fallback");
    Localization::shared().applyLanguage(AppLanguage::german);
    EXPECT_EQ(localizeWithDefault("DesktopFolder", "Desktop"), "Schreibtisch");
    Localization::shared().applyLanguage(AppLanguage::french);
    EXPECT_EQ(localizeWithDefault("DesktopFolder", "Desktop"), "Bureau");
}

TEST(FillPlaceholders, FillsInOrderOrByPosition)
{
    struct Case {
        const char *format;
        QVariantList arguments;
        const char *expected;
    };
    // Positions count from 1, so %0$@ is left as it stands, as are a placeholder without an
    // argument, an unsupported %d and a lone percent sign. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so it shows that the number stays an integer all the way.
    const Case cases[] = {
        { "%@ has %lld captures", { "Work", 3 }, "Work has 3 captures" },
        { "%2$@ before %1$@", { "a", "b" }, "b before a" },
        { "%1$lld of %2$lld", { 2, 7 }, "2 of 7" },
        { "%lld", { qlonglong(9007199254740993) }, "9007199254740993" },
        { "%@ and %@", { "one" }, "one and %@" },
        { "100%% of %@", { "it" }, "100% of it" },
        { "100% sure", {}, "100% sure" },
        { "%d stays, %@ fills", { "x" }, "%d stays, x fills" },
        { "%0$@ is no position", { "x" }, "%0$@ is no position" },
        { "trailing %", { "x" }, "trailing %" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(fillPlaceholders(QString::fromUtf8(c.format), c.arguments), QString::fromUtf8(c.expected)) << c.format;
}

} // namespace

namespace {

// Counts read as the language writes numbers, in the current language and in
// one asked for; the plain form keeps bare digits.
TEST_F(LocalizationTest, CountsGroupDigitsAsTheLanguageDoes)
{
    EXPECT_EQ(localize(QStringLiteral("%lld captures"), { 1604 }), QStringLiteral("1,604 captures"));
    EXPECT_EQ(localize(QStringLiteral("%lld captures"), { 1 }), QStringLiteral("1 capture"));
    EXPECT_EQ(localize(QStringLiteral("%lld captures"), { 1604 }, QLocale(QStringLiteral("de"))),
              QStringLiteral("1.604 Aufnahmen"));
    // Each number is grouped on its own: 2 stays as it is and 1250000 becomes 1,250,000.
    EXPECT_EQ(localize(QStringLiteral("Step %lld of %lld"), { 2, 1250000 }), QStringLiteral("Step 2 of 1,250,000"));

    Localization::shared().applyLanguage(AppLanguage::german);
    EXPECT_EQ(localize(QStringLiteral("%lld captures"), { 50000 }), QStringLiteral("50.000 Aufnahmen"));
    // The sign stays in front and the digits are grouped as for 1604.
    EXPECT_EQ(localize(QStringLiteral("%lld captures"), { -1604 }), QStringLiteral("-1.604 Aufnahmen"));

    // Without a locale the digits stay bare; passing one turns grouping on.
    EXPECT_EQ(fillPlaceholders(QStringLiteral("%lld"), { 1604 }), QStringLiteral("1604"));
    EXPECT_EQ(fillPlaceholders(QStringLiteral("%lld"), { 1604 }, QLocale(QStringLiteral("en_US"))), QStringLiteral("1,604"));
}

} // namespace

namespace {

// Qt's own table for each language is found and installed beside the app's,
// so key names in menus read as the chosen language writes them.
TEST_F(LocalizationTest, QtsOwnTextsFollowTheChosenLanguage)
{
    // English is not skipped here, unlike in the test of the app's own tables: a Qt table must be
    // found for it too.
    for (const AppLanguage language : allCases<AppLanguage>()) {
        if (language == AppLanguage::system)
            continue;
        const Localization::Bundle qt = Localization::qtBundleFor(locale(language));
        // The failure message lists the folders from qtTranslationFolders(), since a missing table
        // may be a matter of the Qt installation.
        ASSERT_TRUE(qt) << rawValue(language).toStdString() << " in " << Localization::qtTranslationFolders().join(", ").toStdString();
        // A second lookup must give the same bundle again.
        EXPECT_EQ(qt, Localization::qtBundleFor(locale(language)));
    }

    // NativeText takes the key names from the installed translations and is built anew on each
    // call, so this one object reads differently after a switch.
    const QKeySequence quit(Qt::CTRL | Qt::Key_Q);
    EXPECT_EQ(quit.toString(QKeySequence::NativeText), "Ctrl+Q");
    Localization::shared().applyLanguage(AppLanguage::german);
    EXPECT_EQ(quit.toString(QKeySequence::NativeText), "Strg+Q");
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N).toString(QKeySequence::NativeText), "Strg+Umschalt+N");
    // The app's own table stays in charge of its texts.
    EXPECT_EQ(localize("Dark"), "Dunkel");
    Localization::shared().applyLanguage(AppLanguage::english);
    // Reads as before only if the German Qt table no longer answers after the switch back.
    EXPECT_EQ(quit.toString(QKeySequence::NativeText), "Ctrl+Q");
}

// Entries whose sense depends on where they show: "When" heads a rule's
// condition in the rule editor but names a period on the time picker, and
// files are moved ("verschoben"), not set in motion.
TEST_F(LocalizationTest, TranslationsSayWhatTheirPlaceMeans)
{
    const struct {
        AppLanguage language;
        const char *key;
        const char *text;
    } cases[] = {
        {AppLanguage::japanese, "When", "条件"},
        {AppLanguage::korean, "When", "조건"},
        {AppLanguage::simplifiedChinese, "When", "条件"},
        {AppLanguage::german, "When", "Wenn"},
        {AppLanguage::spanish, "When", "Cuando"},
        {AppLanguage::german, "Move to Project", "In Projekt verschieben"},
        {AppLanguage::german, "Move to…", "Verschieben nach …"},
        {AppLanguage::spanish, "Found for you", "Encontradas para ti"},
        {AppLanguage::simplifiedChinese, "Add to Collection", "添加到合集"},
    };
    for (const auto &c : cases) {
        Localization::shared().applyLanguage(c.language);
        EXPECT_EQ(localize(QString::fromUtf8(c.key)), QString::fromUtf8(c.text)) << c.key;
    }
    // The same English word under its own key. German shows the difference: the plain key "When"
    // gives "Wenn", while "TimePickerWhen" gives "Wann"; in Spanish only the accent sets "Cuando"
    // and "Cuándo" apart.
    const struct {
        AppLanguage language;
        const char *text;
    } periods[] = {
        {AppLanguage::english, "When"}, {AppLanguage::japanese, "期間"}, {AppLanguage::german, "Wann"},
        {AppLanguage::spanish, "Cuándo"}, {AppLanguage::korean, "기간"},
    };
    for (const auto &c : periods) {
        Localization::shared().applyLanguage(c.language);
        EXPECT_EQ(localizeWithDefault("TimePickerWhen", "When"), QString::fromUtf8(c.text));
    }
    Localization::shared().applyLanguage(AppLanguage::german);
    // Plural form, digit grouping and word order work together here: the number stands in the
    // middle of the English key but opens the German text.
    EXPECT_EQ(localize("Move %lld Captures to Project", {qlonglong(1604)}), "1.604 Aufnahmen in Projekt verschieben");
}

} // namespace
