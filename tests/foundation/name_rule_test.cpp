/*
 * Puts names through NameRule table by table: each row's text passes through normalized() and then
 * faultOf(), which answers with one Fault, or with nothing when the name is accepted. Three tests
 * cover length, blank names and hidden characters, and the last covers trimming, composing and
 * comparing. Later tables build their text with codePoints() and regionFlag(). The tests share no
 * state, so their order does not matter.
 */
#include "foundation/name_rule.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>

namespace glimora {
namespace {

using Fault = NameRule::Fault;

// Joiners pass between characters but count as blank on their own. Length is measured in UTF-8
// bytes, 255 at most, so 86 characters of three bytes make 258 and are too long. The newline and
// tab rows keep theirs in the middle because normalized() trims them from the ends.
TEST(NameRuleTest, NamesMustShowSomethingHoldNothingHiddenAndFitOneEntry)
{
    // Half of a surrogate pair, made as a QChar because a C++ literal may not name a surrogate by
    // its code point.
    const QChar loneSurrogate(0xD800);
    const struct {
        const char *what;
        QString name;
        std::optional<Fault> fault;
    } cases[] = {
        {"plain", QStringLiteral("Client Work"), std::nullopt},
        {"accents and scripts", QStringLiteral("Café 名前 مرحبا"), std::nullopt},
        {"emoji joined into one", QStringLiteral("\U0001F469\u200D\U0001F4BB"), std::nullopt},
        {"a joiner a script needs", QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"), std::nullopt},
        {"empty", QString(), Fault::blank},
        {"zero-width spaces", QStringLiteral("\u200B\u200B"), Fault::blank},
        {"joiners and a Hangul filler", QStringLiteral("\u200D\u3164\u200C"), Fault::blank},
        {"a newline inside", QStringLiteral("a\nb"), Fault::hiddenCharacters},
        {"a tab inside", QStringLiteral("a\tb"), Fault::hiddenCharacters},
        {"an escape", QStringLiteral("\x1b[31mred"), Fault::hiddenCharacters},
        {"a delete", QStringLiteral("a\x7f"), Fault::hiddenCharacters},
        {"a right-to-left override", QStringLiteral("abc\u202Etxt.exe"), Fault::hiddenCharacters},
        {"an isolate", QStringLiteral("a\u2066b"), Fault::hiddenCharacters},
        {"a byte order mark", QStringLiteral("\uFEFFname"), Fault::hiddenCharacters},
        {"a line separator", QStringLiteral("a\u2028b"), Fault::hiddenCharacters},
        {"a lone surrogate", QStringLiteral("a") + loneSurrogate + QStringLiteral("b"), Fault::hiddenCharacters},
        {"255 bytes", QString(255, QLatin1Char('x')), std::nullopt},
        {"256 bytes", QString(256, QLatin1Char('x')), Fault::tooLong},
        {"86 three-byte characters", QString(86, QChar(0x540D)), Fault::tooLong},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NameRule::faultOf(NameRule::normalized(c.name)), c.fault) << c.what;
    // What is stored with the name counts.
    EXPECT_EQ(NameRule::faultOf(QString(251, QLatin1Char('x')), 4), std::nullopt);
    // The second argument is added to the name's bytes: 251 + 4 = 255 still fits, 252 + 4 = 256
    // does not.
    EXPECT_EQ(NameRule::faultOf(QString(252, QLatin1Char('x')), 4), Fault::tooLong);
}

// Text spelt out by code points, so that a case shows what it holds.
QString codePoints(std::initializer_list<char32_t> points)
{
    return QString::fromUcs4(std::data(points), qsizetype(points.size()));
}

// The flags of England, Scotland and Wales: the black flag, tag characters
// spelling the region, and the cancel tag.
QString regionFlag(const char *region)
{
    // Tag characters repeat ASCII at an offset of 0xE0000, so 'g' (0x67) becomes U+E0067. The
    // region must be plain ASCII to land in that block.
    QString flag = codePoints({0x1F3F4});
    for (const char *letter = region; *letter; ++letter)
        flag += codePoints({0xE0000 + char32_t(*letter)});
    return flag + codePoints({0xE007F});
}

// A tag sequence passes only when whole: the black flag, at least one tag character, then the
// cancel tag. The black flag with no tags is an ordinary emoji.
TEST(NameRuleTest, TagCharactersAreAllowedOnlyInsideAnEmojiFlag)
{
    const struct {
        const char *what;
        QString name;
        std::optional<Fault> fault;
    } cases[] = {
        {"England", regionFlag("gbeng"), std::nullopt},
        {"Scotland and Wales in a name", QStringLiteral("Trip ") + regionFlag("gbsct") + regionFlag("gbwls"),
         std::nullopt},
        {"tag characters alone", codePoints({'a', 0xE0067, 0xE0062, 0xE007F}), Fault::hiddenCharacters},
        {"after another emoji", codePoints({0x1F600, 0xE0067, 0xE0062, 0xE007F}), Fault::hiddenCharacters},
        {"a flag never ended", codePoints({0x1F3F4, 0xE0067, 0xE0062, 'x'}), Fault::hiddenCharacters},
        {"a cancel tag alone", codePoints({0x1F3F4, 0xE007F}), Fault::hiddenCharacters},
        {"the language tag", codePoints({'a', 0xE0001}), Fault::hiddenCharacters},
        {"a tag character after the cancel tag", regionFlag("gbeng") + codePoints({0xE0067}),
         Fault::hiddenCharacters},
        {"the black flag alone", codePoints({0x1F3F4}), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NameRule::faultOf(NameRule::normalized(c.name)), c.fault) << c.what;
}

// Marks that take no width are blank without a base, so U+0301 fails alone and passes after 'e',
// while the spacing mark U+0903 passes alone. Noncharacters are U+FDD0 to U+FDEF and the last two
// code points of every plane; the last row holds neighbours, to catch a range drawn too wide.
// Blank wins over hidden: U+FFFF alone is blank, but after 'a' it is hidden.
TEST(NameRuleTest, NamesThatDrawNothingOrHoldNoncharactersAreRefused)
{
    const struct {
        const char *what;
        QString name;
        std::optional<Fault> fault;
    } cases[] = {
        {"a grapheme joiner alone", codePoints({0x034F}), Fault::blank},
        {"a variation selector alone", codePoints({0xFE0F}), Fault::blank},
        {"a combining accent alone", codePoints({0x0301}), Fault::blank},
        {"accents on a space", codePoints({' ', 0x0301, 0x0308}), Fault::blank},
        {"an ideographic variation selector", codePoints({0xE0100}), Fault::blank},
        {"an enclosing circle alone", codePoints({0x20DD}), Fault::blank},
        {"an accented letter", codePoints({'e', 0x0301}), std::nullopt},
        {"an emoji with its selector", codePoints({0x2764, 0xFE0F}), std::nullopt},
        {"a spacing mark shows", codePoints({0x0903}), std::nullopt},
        {"U+FFFF alone", codePoints({0xFFFF}), Fault::blank},
        {"U+FFFF in a name", codePoints({'a', 0xFFFF}), Fault::hiddenCharacters},
        {"U+FFFE in a name", codePoints({'a', 0xFFFE}), Fault::hiddenCharacters},
        {"U+FDD0", codePoints({'a', 0xFDD0}), Fault::hiddenCharacters},
        {"U+FDEF", codePoints({'a', 0xFDEF}), Fault::hiddenCharacters},
        {"U+1FFFF", codePoints({'a', 0x1FFFF}), Fault::hiddenCharacters},
        {"U+10FFFE", codePoints({'a', 0x10FFFE}), Fault::hiddenCharacters},
        {"the characters beside them", codePoints({'a', 0xFDCF, 0xFDF0, 0xFFFD}), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NameRule::faultOf(NameRule::normalized(c.name)), c.fault) << c.what;
}

TEST(NameRuleTest, NamesAreTrimmedComposedAndComparedIgnoringCase)
{
    EXPECT_EQ(NameRule::normalized(QStringLiteral(" \tCafe\u0301\n")), QStringLiteral("Caf\u00E9"));
    // The two differ in case and in how the accent is encoded, and neither was normalised
    // beforehand, so sameName() has to see past both.
    EXPECT_TRUE(NameRule::sameName(QStringLiteral("Caf\u00E9"), QStringLiteral("CAFE\u0301")));
    EXPECT_FALSE(NameRule::sameName(QStringLiteral("Cafe"), QStringLiteral("Caf\u00E9")));
}

} // namespace
} // namespace glimora
