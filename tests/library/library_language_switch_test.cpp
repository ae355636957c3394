// A switch of the language while the application runs (as the settings make
// it) reaches everything that reads the locale: QLocale()'s default, the week
// the time groups start, and the order of projects and collections, in the
// model and in the next scan.

#include "foundation/app_language.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "library/time_group_boundaries.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "support/library_fixture.h"
#include "support/scanned_library.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::openScannedLibrary;
using test::waitForScan;

// Every test starts in English on a system in the US, and leaves the
// language as the process started it.
class LanguageSwitch : public testing::Test {
protected:
    void SetUp() override
    {
        setSystemLocaleProvider([] { return QLocale(QStringLiteral("en_US")); });
        Localization::shared().applyLanguage(AppLanguage::english);
    }
    void TearDown() override
    {
        setSystemLocaleProvider({});
        Localization::shared().applyLanguage(storedAppLanguage(UserDefaults::standard()));
    }
};

Date localTime(int year, int month, int day, int hour)
{
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, 0)));
}

template <typename List>
std::string names(const List &items)
{
    QStringList result;
    for (const auto &item : items)
        result.append(item.name);
    return result.join(QStringLiteral(", ")).toStdString();
}

std::string inOrder(const QString &first, const QString &second)
{
    return (first + QStringLiteral(", ") + second).toStdString();
}

TEST_F(LanguageSwitch, QLocaleAndTheWeekFollowTheLanguageInTheUsersRegion)
{
    Localization &localization = Localization::shared();
    // Wednesday 15 January 2025; the Sunday before starts the week in the US
    // and ends the previous one in Germany.
    const Date wednesday = localTime(2025, 1, 15, 12);
    const Date sunday = localTime(2025, 1, 12, 9);
    EXPECT_EQ(QLocale(), QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(TimeGroupBoundaries(wednesday).groupOf(sunday), TimeGroup::thisWeek);

    // German in the US: German numbers, the week of the US.
    localization.applyLanguage(AppLanguage::german);
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    EXPECT_EQ(TimeGroupBoundaries(wednesday).groupOf(sunday), TimeGroup::thisWeek);

    // English in Germany: the numbers and the week of Germany.
    setSystemLocaleProvider([] { return QLocale(QStringLiteral("de_DE")); });
    localization.applyLanguage(AppLanguage::english);
    EXPECT_EQ(QLocale(), QLocale(QStringLiteral("en_DE")));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    EXPECT_EQ(TimeGroupBoundaries(wednesday).groupOf(sunday), TimeGroup::thisMonth);
}

TEST_F(LanguageSwitch, ProjectsAndCollectionsTakeTheNewLanguagesOrder)
{
    // English sorts "Ñ" with "N", Spanish after it.
    const QString nandu = QStringLiteral("Ñandú");
    const QString nube = QStringLiteral("Nube");
    LibraryFixture fixture;
    fixture.addProject(nube);
    fixture.addProject(nandu);
    auto model = openScannedLibrary(fixture);
    const ContainerAppearance appearance{ContainerIcon::star, ContainerColor::purple};
    ASSERT_EQ(model->createCollection(nube, appearance, {}), std::nullopt);
    ASSERT_EQ(model->createCollection(nandu, appearance, {}), std::nullopt);
    ASSERT_EQ(names(model->projects()), inOrder(nandu, nube));
    ASSERT_EQ(names(model->collectionStore().collections()), inOrder(nandu, nube));

    Localization::shared().applyLanguage(AppLanguage::spanish);
    EXPECT_EQ(names(model->projects()), inOrder(nube, nandu));
    EXPECT_EQ(names(model->collectionStore().collections()), inOrder(nube, nandu));

    // The scan of the unchanged library lists them in the new order too.
    model->rescanLibrary(ScanTrigger::manual);
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(names(model->projects()), inOrder(nube, nandu));
}

} // namespace
} // namespace glimora
