/*
 * Checks how the library view model creates, restyles, renames, fills and deletes collections of
 * captures. Each test builds a fresh fixture and model, drives the model or its collection store,
 * then reads the store back and counts the statistics events recorded on the way. The captures are
 * plain values with a path as identifier, handed straight to the model, so the tests create no
 * image files. Event counts add up over a test: a count checked late includes what earlier steps
 * recorded.
 */
#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "statistics/analytics_event.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"

#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::recordedCount;
using Model = LibraryViewModel;

// Statistics are allowed in the fixture's defaults before the model is built, so that the event
// counts checked later have something to count.
std::unique_ptr<Model> makeModel(LibraryFixture &fixture)
{
    test::allowStatistics(fixture.defaults());
    return fixture.makeModel();
}

// The filename is whatever follows the last slash, so "/lib/a.png" gives "a.png". Fields not set
// here keep their defaults.
Capture capture(const QString &id, CaptureSource source = CaptureSource::glimoraFolder)
{
    Capture result;
    result.id = id;
    result.filename = id.section(QLatin1Char('/'), -1);
    result.source = source;
    return result;
}

// A collection name no other test in this process uses: the store's file is
// shared by every model of the process.
QString uniqueName(const QString &base)
{
    // Eight hexadecimal digits of a random UUID are appended, so "Trips" becomes something like
    // "Trips 3fa91c07".
    return base + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

QStringList ids(const QList<Capture> &captures)
{
    QStringList result;
    for (const Capture &c : captures)
        result.append(c.id);
    return result;
}

// The identifier must belong to a stored collection, because the optional is dereferenced without
// a check. Keeping the optional in a local also keeps its members alive while the loop reads them.
QStringList memberPaths(const Model &model, const QUuid &id)
{
    QStringList paths;
    const std::optional<CaptureCollection> collection = model.collectionStore().collectionWithID(id);
    for (const CaptureCollection::Member &member : collection->members)
        paths.append(member.path);
    return paths;
}

// The same event is recorded for a refused creation and for a refused rename, so the lifecycle
// test sees its count go from 1 to 2.
AnalyticsEvent collectionFailed()
{
    return AnalyticsEvent::errorShown(AnalyticsError::organise(AnalyticsErrorOrganiseCode::collectionFailed));
}

const ContainerAppearance pinkHeart{ContainerIcon::heart, ContainerColor::pink};

TEST(Collections, ACollectionsLifecycle)
{
    LibraryFixture fixture;
    auto model = makeModel(fixture);
    const QString name = uniqueName(QStringLiteral("Trips"));

    // Created empty: shown at once.
    model->setActiveModal(Model::Modal::newCollection());
    // An empty optional means success; a refusal returns the text to show. The spaces around the
    // name are trimmed before it is stored, and the empty capture list is why the creation event
    // carries false.
    EXPECT_EQ(model->createCollection(QStringLiteral("  ") + name + QStringLiteral(" "), pinkHeart, {}), std::nullopt);
    EXPECT_FALSE(model->activeModal().has_value());
    ASSERT_TRUE(model->sidebarSelection() && model->sidebarSelection()->collectionID());
    const QUuid id = *model->sidebarSelection()->collectionID();
    EXPECT_EQ(model->collectionStore().collectionWithID(id)->name, name);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionCreated(false)), 1);

    // The same name in another case is refused, and the sheet stays.
    model->setActiveModal(Model::Modal::newCollection());
    // The clash is found regardless of case, and the message quotes the name as typed rather than
    // as stored.
    EXPECT_EQ(model->createCollection(name.toUpper(), pinkHeart, {}),
              QStringLiteral("A Collection named “") + name.toUpper() + QStringLiteral("” already exists."));
    EXPECT_TRUE(model->activeModal().has_value());
    EXPECT_EQ(recordedCount(*model, collectionFailed()), 1);
    model->setActiveModal(std::nullopt);

    // Restyled under its own name; then a trailing space counts as a rename.
    const ContainerAppearance tealStar{ContainerIcon::star, ContainerColor::teal};
    // Passing the collection's own name is not a clash with itself; only the appearance differs,
    // so only that change is counted.
    EXPECT_EQ(model->updateCollection(id, name, tealStar), std::nullopt);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionUpdated(CollectionUpdateChange::appearance)), 1);
    // The appearance is already tealStar, so the extra space is the sole difference. It is enough
    // to count as a rename, yet trimming leaves the stored name as it was.
    EXPECT_EQ(model->updateCollection(id, name + QLatin1Char(' '), tealStar), std::nullopt);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionUpdated(CollectionUpdateChange::renamed)), 1);
    EXPECT_EQ(model->collectionStore().collectionWithID(id)->name, name);

    // A refused rename keeps the new appearance.
    EXPECT_EQ(model->updateCollection(id, QStringLiteral("   "), pinkHeart),
              QStringLiteral("Please enter a name for the Collection."));
    EXPECT_EQ(model->collectionStore().collectionWithID(id)->appearance, pinkHeart);
    // One for the name that was taken and one for the blank name.
    EXPECT_EQ(recordedCount(*model, collectionFailed()), 2);

    // Deleting the collection on screen returns to the overview.
    model->deleteCollection();
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionDeleted()), 0) << "nothing pending, nothing done";
    // Deleting takes two steps: the model first holds the collection to delete, then
    // deleteCollection acts on it and clears it.
    model->setCollectionToDelete(model->collectionStore().collectionWithID(id));
    model->deleteCollection();
    EXPECT_FALSE(model->collectionToDelete().has_value());
    EXPECT_FALSE(model->collectionStore().collectionWithID(id).has_value());
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::collections());
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionDeleted()), 1);
}

TEST(Collections, CreatingFromASelectionAddsThePresentCapturesAndStaysPut)
{
    LibraryFixture fixture;
    auto model = makeModel(fixture);
    model->setCaptures({capture(QStringLiteral("/lib/a.png")), capture(QStringLiteral("/lib/b.png"))});
    model->setSidebarSelection(SidebarItem::recents());

    EXPECT_EQ(model->createCollection(uniqueName(QStringLiteral("Picked")), pinkHeart,
                                      {QStringLiteral("/lib/b.png"), QStringLiteral("/lib/gone.png"), QStringLiteral("/lib/a.png")}),
              std::nullopt);

    EXPECT_EQ(model->sidebarSelection(), SidebarItem::recents());
    // A new collection goes to the end of the store's list, which may also hold collections made
    // by other tests.
    const CaptureCollection created = model->collectionStore().collections().constLast();
    ASSERT_EQ(created.appearance, pinkHeart);
    // The path gone.png is not among the model's captures and is left out. The request named b
    // before a, so its order is not what the members follow.
    EXPECT_EQ(memberPaths(*model, created.id), (QStringList{QStringLiteral("/lib/a.png"), QStringLiteral("/lib/b.png")}));
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionCreated(true)), 1);
    // Counts the three identifiers passed, gone.png included, not the two that became members.
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionMembershipChanged(MembershipAction::added, MembershipVia::menu)), 3);
}

TEST(Collections, TogglingAddsTheRestThenRemovesAll)
{
    LibraryFixture fixture;
    auto model = makeModel(fixture);
    const QList<Capture> all{capture(QStringLiteral("/lib/a.png")), capture(QStringLiteral("/lib/b.png"))};
    model->setCaptures(all);
    // Filling the store directly gives a starting state where a is a member and b is not.
    const CaptureCollection collection
        = model->collectionStore().createCollection(uniqueName(QStringLiteral("Toggle")), pinkHeart);
    model->collectionStore().addCaptures({all[0]}, collection.id);

    // With b still missing, the toggle adds. The next identical call finds both present and
    // removes both.
    model->toggleMembership(ids(all), collection.id);
    EXPECT_EQ(memberPaths(*model, collection.id).size(), 2);
    model->toggleMembership(ids(all), collection.id);
    EXPECT_TRUE(memberPaths(*model, collection.id).isEmpty());
    // An empty list raises neither of the counts below.
    model->toggleMembership({}, collection.id);

    // Both identifiers of the adding toggle are counted, although only b was new.
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionMembershipChanged(MembershipAction::added, MembershipVia::menu)), 2);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionMembershipChanged(MembershipAction::removed, MembershipVia::menu)), 2);
}

TEST(Collections, ADropAddsOnlyCapturesAndOnlyToACollectionThatExists)
{
    LibraryFixture fixture;
    auto model = makeModel(fixture);
    model->setCaptures({capture(QStringLiteral("/lib/a.png"))});
    const CaptureCollection collection = model->collectionStore().createCollection(uniqueName(QStringLiteral("Drop")), pinkHeart);

    EXPECT_FALSE(model->addCapturesToCollection({QStringLiteral("/etc/passwd"), QStringLiteral("not a path")}, collection.id));
    EXPECT_TRUE(memberPaths(*model, collection.id).isEmpty());
    // One known capture is enough for success; the unknown path is dropped without failing the
    // call.
    EXPECT_TRUE(model->addCapturesToCollection({QStringLiteral("/etc/passwd"), QStringLiteral("/lib/a.png")}, collection.id));
    EXPECT_EQ(memberPaths(*model, collection.id), QStringList{QStringLiteral("/lib/a.png")});
    EXPECT_TRUE(model->addCapturesToCollection({QStringLiteral("/lib/a.png")}, collection.id)) << "already a member";
    EXPECT_FALSE(model->addCapturesToCollection({QStringLiteral("/lib/a.png")}, QUuid::createUuid()));

    // Adds up the paths of all four calls, 2 + 2 + 1 + 1, including those of the two calls that
    // returned false.
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::collectionMembershipChanged(MembershipAction::added, MembershipVia::drag)), 6);
}

TEST(Collections, ACollectionsCapturesKeepMemberOrderAndSkipWhatIsGone)
{
    LibraryFixture fixture;
    auto model = makeModel(fixture);
    const Capture a = capture(QStringLiteral("/lib/a.png"));
    const Capture b = capture(QStringLiteral("/lib/b.png"));
    // Shares its identifier with b but has another source, so the result shows which of the two
    // lists it was taken from.
    const Capture desktopTwin = capture(QStringLiteral("/lib/b.png"), CaptureSource::desktop);
    model->setCaptures({a, b, capture(QStringLiteral("/lib/c.png"))});
    model->setDesktopCaptures({desktopTwin});
    const CaptureCollection created = model->collectionStore().createCollection(uniqueName(QStringLiteral("Order")), pinkHeart);
    model->collectionStore().addCaptures({a}, created.id);
    model->collectionStore().addCaptures({capture(QStringLiteral("/lib/gone.png")), b}, created.id);

    // The collection is read again because the value in created dates from before the captures
    // were added. The capture added last comes first, gone.png is in neither list and is skipped,
    // and c.png was not added.
    const QList<Capture> members = model->capturesInCollection(*model->collectionStore().collectionWithID(created.id));
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0], desktopTwin) << "the later list wins for a repeated identifier";
    EXPECT_EQ(members[1], a);
}

} // namespace
} // namespace glimora
