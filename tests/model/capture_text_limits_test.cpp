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

} // namespace
} // namespace glimora
