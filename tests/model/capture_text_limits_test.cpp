#include "model/capture_text_limits.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>

namespace glimora {
namespace {

QString codePoints(std::initializer_list<char32_t> points)
{
    return QString::fromUcs4(std::data(points), qsizetype(points.size()));
}

// A cut at the tag limit keeps whole characters: what would end inside one
// is left out entirely, never half a surrogate pair or a letter without its
// accent.
TEST(CaptureTextLimits, CutsKeepWholeCharacters)
{
    const QString letters99(99, QLatin1Char('a'));
    const QString letters98(98, QLatin1Char('a'));
    const QString family = codePoints({0x1F469, 0x200D, 0x1F469, 0x200D, 0x1F467});
    const QString england = codePoints({0x1F3F4, 0xE0067, 0xE0062, 0xE0065, 0xE006E, 0xE0067, 0xE007F});
    const struct {
        const char *what;
        QString text;
        QString kept;
    } cases[] = {
        {"within the limit", letters99, letters99},
        {"an emoji across the limit", letters99 + codePoints({0x1F600}), letters99},
        {"an emoji ending at the limit", letters98 + codePoints({0x1F600}) + QStringLiteral("b"),
         letters98 + codePoints({0x1F600})},
        {"an accent after the limit", letters99 + QStringLiteral("e\u0301"), letters99},
        {"accents across the limit", letters98 + QStringLiteral("e\u0301\u0323"), letters98},
        {"a joined family", letters98 + family, letters98},
        {"a country flag", letters99 + codePoints({0x1F1E9, 0x1F1EA}), letters99},
        {"the flag of England", QString(95, QLatin1Char('a')) + england, QString(95, QLatin1Char('a'))},
        {"a Hangul syllable in jamo", letters99 + codePoints({0x1100, 0x1161, 0x11A8}), letters99},
        {"a cluster longer than the limit", QStringLiteral("e") + QString(150, QChar(0x0301)), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CaptureTextLimits::limitedTag(c.text), c.kept) << c.what;
}

// A change that brings text past the limit loses only what it brought, from
// its end, in whole characters: a joining character typed after a full text
// is left out alone, and never takes the character it joins with it.
TEST(CaptureTextLimits, ACutTakesOnlyWhatTheChangeBrought)
{
    const QString full98(98, QLatin1Char('a'));
    const QString full99(99, QLatin1Char('a'));
    const QString thumbsUp = codePoints({0x1F44D});
    const QString skinTone = codePoints({0x1F3FD});
    const QString flagHalf = codePoints({0x1F1E9});
    const QString otherHalf = codePoints({0x1F1EA});
    const struct {
        const char *what;
        QString before;  // the text up to the change
        QString change;  // what the change brought
        QString after;   // the text after the change
        QString kept;    // what the change keeps
    } cases[] = {
        {"a combining accent after e", full99 + QStringLiteral("e"), QStringLiteral("\u0301"), {}, {}},
        {"a skin tone after a thumbs-up", full98 + thumbsUp, skinTone, {}, {}},
        {"a zero-width joiner", full99 + QStringLiteral("a"), QStringLiteral("\u200D"), {}, {}},
        {"the second half of a flag", full98 + flagHalf, otherHalf, {}, {}},
        {"an accent typed before the end", full99.left(50), QStringLiteral("\u0301"), full99.mid(50) + "a", {}},
        {"a paste across the limit", full98, QStringLiteral("bc") + thumbsUp, {}, QStringLiteral("bc")},
        {"a paste ending inside an emoji", full98, QStringLiteral("b") + thumbsUp, {}, QStringLiteral("b")},
        {"text within the limit", QStringLiteral("ab"), QStringLiteral("\u0301"), {}, QStringLiteral("\u0301")},
    };
    for (const auto &c : cases) {
        const QString text = c.before + c.change + c.after;
        const qsizetype end = c.before.size() + c.change.size();
        const qsizetype cut = CaptureTextLimits::cutStartOfChange(text, c.before.size(), end, 100);
        EXPECT_EQ(text.mid(c.before.size(), cut - c.before.size()), c.kept) << c.what;
        EXPECT_LE(text.size() - (end - cut), 100) << c.what;
    }
    // Text kept from before the limit that is longer stays; only what
    // came in goes.
    const QString old = QString(150, QLatin1Char('o'));
    EXPECT_EQ(CaptureTextLimits::cutStartOfChange(old + QStringLiteral("xy"), 150, 152, 100), 150);
    EXPECT_EQ(CaptureTextLimits::cutStartOfChange(old, 150, 150, 100), 150);
}

} // namespace
} // namespace glimora
