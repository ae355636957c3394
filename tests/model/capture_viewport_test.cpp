/*
 * Checks that the text form of a capture viewport and its value convert into each other without
 * loss. Labels are built from a preset or a custom width and height, parse reads them back, and
 * the two directions are then tied together by a round trip over the presets. Exact preset labels
 * return the preset, while looser text falls back to two whole numbers and gives a custom value,
 * so a preset and a custom viewport of equal size stay distinct. Raw names, titles and sizes of
 * the presets are pinned at the end.
 */
#include "model/capture_viewport.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace glimora;
using Preset = CaptureViewport::Preset;

namespace {

// Decodes as UTF-8 so that the middle dot and the multiplication sign in the literals each arrive
// as one character.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(CaptureViewportTest, LabelsUsePlainTitlesAndTheTwoSeparators)
{
    EXPECT_EQ(CaptureViewport::preset(Preset::phone).label(), u("Phone · 390 × 844"));
    EXPECT_EQ(CaptureViewport::preset(Preset::tablet).label(), u("Tablet · 820 × 1180"));
    EXPECT_EQ(CaptureViewport::preset(Preset::desktop1440).label(), u("Desktop · 1440 × 900"));
    EXPECT_EQ(CaptureViewport::preset(Preset::desktop1920).label(), u("Desktop · 1920 × 1080"));
    EXPECT_EQ(CaptureViewport::custom(1280, 720).label(), u("Custom · 1280 × 720"));
    // Five digits are printed without grouping. A grouped 1,280 would be read back by parse as 1 ×
    // 280, so a separator here would break the round trip.
    EXPECT_EQ(CaptureViewport::custom(12000, 720).label(), u("Custom · 12000 × 720"));
    EXPECT_EQ(CaptureViewport::custom(1280, 720).localizedLabel(), u("Custom · 1280 × 720"));
    EXPECT_EQ(CaptureViewport::preset(Preset::desktop1920).localizedLabel(), u("Desktop · 1920 × 1080"));
}

TEST(CaptureViewportTest, ParseTable)
{
    const auto none = std::optional<CaptureViewport>();
    const auto phone = CaptureViewport::preset(Preset::phone);
    const auto custom = [](qint64 w, qint64 h) { return std::optional(CaptureViewport::custom(w, h)); };
    // Without an exact preset label, the first two usable digit runs become width and height:
    // "1,280 × 720" gives 1 and 280, and "12.5 × 3" gives 12 and 5. A run too large for qint64 is
    // skipped whole, so the 20 nines leave 640 and 480. Signs are ignored, and text that yields no
    // positive pair gives nothing.
    const struct {
        QString text;
        std::optional<CaptureViewport> expected;
    } cases[] = {
        {u("Phone · 390 × 844"), phone},
        {u("  Phone · 390 × 844\t"), phone},
        {u("\nPhone · 390 × 844\n"), phone},
        {u("Tablet · 820 × 1180"), CaptureViewport::preset(Preset::tablet)},
        {u("Desktop · 1440 × 900"), CaptureViewport::preset(Preset::desktop1440)},
        {u("Desktop · 1920 × 1080"), CaptureViewport::preset(Preset::desktop1920)},
        // Canonically equivalent: U+0387 normalises to the middle dot.
        {u("Phone \u0387 390 × 844"), phone},
        // Only the exact label gives a preset.
        {u("phone · 390 × 844"), custom(390, 844)},
        {u("390 × 844"), custom(390, 844)},
        {u("Custom · 1280 × 720"), custom(1280, 720)},
        {u("1280x720"), custom(1280, 720)},
        {u("w=1280 h=720"), custom(1280, 720)},
        {u("1280 × 720 × 3"), custom(1280, 720)},
        {u("-5 × 10"), custom(5, 10)},
        {u("1,280 × 720"), custom(1, 280)},
        {u("12.5 × 3"), custom(12, 5)},
        {u("0390 × 0844"), custom(390, 844)},
        {u("99999999999999999999 640 × 480"), custom(640, 480)},
        {u("9223372036854775807 × 1"), custom(9223372036854775807LL, 1)},
        // Non-ASCII digits and fractions are numeric runs, but skipped.
        {u("\u0663\u0669\u0660 × 640 × 480"), custom(640, 480)},
        {u("\uFF13\uFF19\uFF10 640 480"), custom(640, 480)},
        {u("12\u00BD 640 × 480"), custom(640, 480)},
        {u("\u2167 × 5 × 6"), custom(5, 6)},
        {u("1280"), none},
        {u("0 × 720"), none},
        {u("1280 × 0"), none},
        {u(""), none},
        {u(" \t\n "), none},
        {u("Phone"), none},
    };
    for (const auto &c : cases) {
        // The result stays optional, so an empty one compares equal to an expected empty one, and
        // the message below must test it before asking for a label.
        const auto parsed = CaptureViewport::parse(c.text);
        EXPECT_EQ(parsed, c.expected) << c.text.toStdString() << " -> "
                                      << (parsed ? parsed->label().toStdString() : std::string("nothing"));
    }
}

TEST(CaptureViewportTest, EveryLabelParsesBackToAnEqualValue)
{
    // Both desktop presets are titled "Desktop", so the numbers in the label are what tell them
    // apart on the way back.
    for (Preset preset : allCases<Preset>()) {
        const auto value = CaptureViewport::preset(preset);
        EXPECT_EQ(CaptureViewport::parse(value.label()), value) << rawValue(preset).toStdString();
    }
    const auto custom = CaptureViewport::custom(390, 844);
    EXPECT_EQ(CaptureViewport::parse(custom.label()), custom);
    // Both are 390 × 844, yet where the value came from is part of its identity. The set below
    // confirms that hashing follows equality: of three entries the repeated custom one collapses,
    // leaving 2.
    EXPECT_NE(custom, CaptureViewport::preset(Preset::phone));
    EXPECT_EQ(QSet<CaptureViewport>({custom, CaptureViewport::preset(Preset::phone), custom}).size(), 2);
}

TEST(CaptureViewportTest, PresetsAreIdentifiedByExactRawValues)
{
    // Lookup is case-sensitive and needs the complete raw value, so "desktop" does not pick one of
    // the two desktop presets.
    EXPECT_EQ(fromRaw<Preset>("phone"), Preset::phone);
    EXPECT_EQ(fromRaw<Preset>("desktop1920"), Preset::desktop1920);
    EXPECT_EQ(fromRaw<Preset>("Phone"), std::nullopt);
    EXPECT_EQ(fromRaw<Preset>("desktop"), std::nullopt);
    EXPECT_EQ(allCases<Preset>().size(), 4u);
    EXPECT_EQ(allCases<Preset>().front(), Preset::phone);
    EXPECT_EQ(plainTitle(Preset::desktop1440), "Desktop");
    EXPECT_EQ(title(Preset::desktop1920), "Desktop");
    EXPECT_EQ(title(Preset::tablet), "Tablet");
    EXPECT_EQ(presetWidth(Preset::tablet), 820);
    EXPECT_EQ(presetHeight(Preset::tablet), 1180);
}
