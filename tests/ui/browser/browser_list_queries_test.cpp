#include "ui/browser/browser_list_queries.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

QList<Capture> listOf(int count)
{
    QList<Capture> captures;
    captures.reserve(count);
    for (int index = 0; index < count; ++index) {
        Capture capture;
        capture.id = QStringLiteral("/searched/Screenshot %1.png").arg(index);
        capture.filename = QStringLiteral("Screenshot %1.png").arg(index);
        captures.append(capture);
    }
    return captures;
}

} // namespace

// The texts made ahead of a search keep the list they were made for until
// the search ends; then nothing of them holds the list, which the library
// may have replaced by then.
TEST(BrowserListQueries, AnEndedSearchLetsGoOfTheListItSearched)
{
    QList<Capture> searched = listOf(3000);
    BrowserListQueries queries;
    queries.prepareSearch(searched, {});
    QTest::qWait(100);
    EXPECT_FALSE(searched.isDetached());

    queries.releaseSearch();
    EXPECT_TRUE(QTest::qWaitFor([&] { return searched.isDetached(); }, 5000));
}
