#include "library/capture_row_lookup.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

QList<Capture> listOf(int count, const QString &prefix)
{
    QList<Capture> captures;
    captures.reserve(count);
    for (int index = 0; index < count; ++index) {
        Capture capture;
        capture.id = prefix + QString::number(index);
        captures.append(capture);
    }
    return captures;
}

} // namespace

// Rows and ids looked up on a worker reach only the view that shows that very list:
// an equal list of other storage, a list overtaken by newer ones and a short
// list are looked up where they are shown.
TEST(CaptureRowLookup, PreparedRowsGoOnlyToTheListTheyWereMadeFor)
{
    const QList<Capture> shown = listOf(CaptureRowLookup::preparedFrom, QStringLiteral("/a/"));
    QtConcurrent::run([shown] { CaptureRowLookup::prepare(shown); }).waitForFinished();

    const QList<Capture> equalElsewhere(shown.cbegin(), shown.cend());
    ASSERT_FALSE(equalElsewhere.isSharedWith(shown));
    EXPECT_FALSE(CaptureRowLookup::take(equalElsewhere));

    const QList<Capture> sameStorage = shown;
    const std::optional<CaptureRowLookup::Lookup> lookup = CaptureRowLookup::take(sameStorage);
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup->rows, CaptureRowLookup::of(shown));
    EXPECT_EQ(lookup->rows.value(QStringLiteral("/a/1234")), 1234);
    EXPECT_EQ(lookup->ids, captureIDs(shown));
    EXPECT_EQ(lookup->ids.size(), shown.size());
    // Taken once.
    EXPECT_FALSE(CaptureRowLookup::take(shown));

    // Only the latest two are kept.
    const QList<Capture> first = listOf(CaptureRowLookup::preparedFrom, QStringLiteral("/b/"));
    const QList<Capture> second = listOf(CaptureRowLookup::preparedFrom, QStringLiteral("/c/"));
    const QList<Capture> third = listOf(CaptureRowLookup::preparedFrom, QStringLiteral("/d/"));
    for (const QList<Capture> *list : { &first, &second, &third })
        CaptureRowLookup::prepare(*list);
    EXPECT_FALSE(CaptureRowLookup::take(first));
    EXPECT_TRUE(CaptureRowLookup::take(third));
    EXPECT_TRUE(CaptureRowLookup::take(second));

    const QList<Capture> shortList = listOf(10, QStringLiteral("/e/"));
    CaptureRowLookup::prepare(shortList);
    EXPECT_FALSE(CaptureRowLookup::take(shortList));
}

// A list whose rows nobody takes (overtaken, or adopted as equal) is not
// kept alive by them once forgotten.
TEST(CaptureRowLookup, AForgottenListIsLetGo)
{
    QList<Capture> overtaken = listOf(CaptureRowLookup::preparedFrom, QStringLiteral("/g/"));
    CaptureRowLookup::prepare(overtaken);
    ASSERT_FALSE(overtaken.isDetached());

    CaptureRowLookup::forget(overtaken);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(overtaken.isDetached());
    EXPECT_FALSE(CaptureRowLookup::take(overtaken));
}

// Rows prepared for a list whose result was dropped unseen (its window
// closed first) go at the next lookup, with the list they held.
TEST(CaptureRowLookup, AListNobodyHoldsIsDroppedAtTheNextLookup)
{
    QString firstID;
    {
        const QList<Capture> unseen = listOf(CaptureRowLookup::preparedFrom, QStringLiteral("/h/"));
        CaptureRowLookup::prepare(unseen);
        firstID = unseen.first().id;
    }
    ASSERT_FALSE(firstID.isDetached());

    EXPECT_FALSE(CaptureRowLookup::take(listOf(CaptureRowLookup::preparedFrom, QStringLiteral("/i/"))));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(firstID.isDetached());
}

TEST(CaptureRowLookup, ARepeatedIdKeepsItsLastRow)
{
    QList<Capture> captures = listOf(3, QStringLiteral("/f/"));
    captures.append(captures.at(1));
    EXPECT_EQ(CaptureRowLookup::of(captures).value(QStringLiteral("/f/1")), 3);
}

// A view that lets go of a long list hands its rows back: the next view of
// that very list takes them, forgetting the list leaves them, and they go
// once nobody else holds the list.
TEST(CaptureRowLookup, HandedBackRowsServeTheSameListAgain)
{
    QList<Capture> kept = listOf(CaptureRowLookup::preparedFrom, QStringLiteral("/j/"));
    CaptureRowLookup::handBack(kept, { CaptureRowLookup::of(kept), captureIDs(kept) });
    CaptureRowLookup::forget(kept);
    std::optional<CaptureRowLookup::Lookup> lookup = CaptureRowLookup::take(kept);
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup->rows.value(QStringLiteral("/j/7")), 7);
    EXPECT_EQ(lookup->ids.size(), kept.size());

    QString firstID = kept.first().id;
    CaptureRowLookup::handBack(kept, std::move(*lookup));
    lookup.reset();
    kept.clear();
    ASSERT_FALSE(firstID.isDetached());
    EXPECT_FALSE(CaptureRowLookup::take(listOf(CaptureRowLookup::preparedFrom, QStringLiteral("/k/"))));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(firstID.isDetached());
}
