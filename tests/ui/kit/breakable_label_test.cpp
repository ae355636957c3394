// Labels that never widen their column: a name without spaces breaks inside
// itself, and a copy of the selection is the name as it is; a one-line label
// shrinks with an ellipsis.
#include "ui/kit/breakable_label.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/kit_font.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

TEST(BreakableLabel, ANameWithoutSpacesWrapsAndCopiesAsItIs)
{
    const QString name = QStringLiteral("glimora_capture_www.example.com_2024-05-12");
    BreakableLabel label;
    label.setFont(kitFont(16, QFont::DemiBold));
    // Without these flags a plain-text QLabel keeps no selection, and the copy below would have
    // nothing to take.
    label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label.setPlainText(name);
    const int whole = int(QFontMetricsF(label.font()).horizontalAdvance(name));
    EXPECT_LT(label.minimumSizeHint().width(), whole / 4);
    label.resize(whole / 2, label.heightForWidth(whole / 2));
    label.show();
    // The height is a whole number while the line spacing may be fractional, so one pixel of slack
    // is allowed on the two lines.
    EXPECT_GE(label.heightForWidth(whole / 2), 2 * QFontMetricsF(label.font()).lineSpacing() - 1);
    EXPECT_EQ(label.plainText(), name);
    EXPECT_NE(label.text(), name);
    EXPECT_EQ(BreakableLabel::withoutBreaks(label.text()), name);

    // Positions count the shown characters, inserted breaks included; the length of the name
    // itself would leave its tail unselected.
    label.setSelection(0, int(label.text().size()));
    QTest::keySequence(&label, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), name);
}

TEST(BreakableLabel, WordsThatFitAreLeftWhole)
{
    const QFont font = kitFont(13);
    const QString text = QStringLiteral("Pricing page – annual plans");
    // The width is held against each word, not the whole text, so a phrase that can wrap at its
    // spaces gains no break characters.
    EXPECT_EQ(BreakableLabel::withBreaks(text, font, 120), text);
    // Only the word that does not fit is broken.
    const QString longWord = QStringLiteral("Report Screenshot_20240512-103211_Chrome");
    const QString shown = BreakableLabel::withBreaks(longWord, font, 120);
    // No break comes before the long word's first letter; the added characters lie further inside
    // it.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Report S")));
    EXPECT_GT(shown.size(), longWord.size());
}

TEST(ElidedLabel, AsksForItsWidthButShrinksWithAnEllipsis)
{
    const QString tag = QStringLiteral("competitor-research-pricing-pages-annual-plans-2024q4");
    ElidedLabel label(tag);
    // Rounded up, since a width cut to whole pixels could fall short of the text and elide it at
    // full size.
    const int whole = int(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(tag)));
    EXPECT_EQ(label.sizeHint().width(), whole);
    EXPECT_LT(label.minimumSizeHint().width(), whole / 4);
    label.resize(whole / 2, label.sizeHint().height());
    EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(label.accessibleName(), tag);
    // Widening again shows that the full text is kept and not replaced by its shortened form.
    label.resize(whole, label.sizeHint().height());
    EXPECT_EQ(label.shownText(), tag);
}

} // namespace
} // namespace glimora
