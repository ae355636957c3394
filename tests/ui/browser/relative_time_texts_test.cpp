#include "foundation/formatters.h"
#include "ui/browser/relative_time_texts.h"

#include <gtest/gtest.h>

using namespace glimora;

// A text is kept while the clock stays in its minute and is worked out anew
// once the minute ticks over or the capture's date changes.
TEST(RelativeTimeTexts, KeepsATextForItsMinuteAndDate)
{
    const QString id = QStringLiteral("/library/a.png");
    const Date minuteStart = Date::fromReferenceSeconds(60.0 * 12'000'000);
    const Date date = minuteStart.addingSeconds(-3 * 60 - 10);
    RelativeTimeTexts texts;

    const QString first = texts.text(id, date, minuteStart.addingSeconds(5));
    EXPECT_EQ(first, relativeTimeText(date, minuteStart.addingSeconds(5)));
    EXPECT_EQ(texts.text(id, date, minuteStart.addingSeconds(59)), first);

    const Date nextMinute = minuteStart.addingSeconds(61);
    EXPECT_EQ(texts.text(id, date, nextMinute), relativeTimeText(date, nextMinute));
    EXPECT_NE(texts.text(id, date, nextMinute), first);

    const Date moved = nextMinute.addingSeconds(-2 * 24 * 3600);
    EXPECT_EQ(texts.text(id, moved, nextMinute), relativeTimeText(moved, nextMinute));
    EXPECT_EQ(texts.text(QStringLiteral("/library/b.png"), date, nextMinute), relativeTimeText(date, nextMinute));
}
