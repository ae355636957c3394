#pragma once

#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "ui/fake_thumbnail_service.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace glimora::test {

// A model in the library phase with statistics counting, captures set
// directly (no files behind them) and an empty collection store.
class OrganiseFixture {
public:
    OrganiseFixture()
    {
        allowStatistics(fixture.defaults());
        model = fixture.makeModel();
        model->setPhase(LibraryViewModel::Phase::library);
        model->setRootURL(fixture.libraryURL());
        const QList<CaptureCollection> leftovers = model->collectionStore().collections();
        for (const CaptureCollection &collection : leftovers)
            model->collectionStore().deleteCollection(collection.id);
    }

    // `count` captures "c0.png", "c1.png", … at the top of the library;
    // their ids.
    QStringList addCaptures(int count)
    {
        QList<Capture> captures = model->captures();
        QStringList ids;
        for (int index = 0; index < count; ++index) {
            Capture capture = FakeThumbnails::capture(QStringLiteral("c%1.png").arg(captures.size()));
            capture.id = fixture.libraryPath() + QLatin1Char('/') + capture.filename;
            capture.fileSize = 1000 * (captures.size() + 1);
            capture.modifiedAt = Date::fromUnixSeconds(1'700'000'000 + 60 * captures.size());
            captures.append(capture);
            ids.append(capture.id);
        }
        model->setCaptures(captures);
        return ids;
    }

    // A collection named `name` holding the present captures of `members`.
    CaptureCollection addCollection(const QString &name, const QStringList &members = {},
                                    ContainerAppearance appearance = {ContainerIcon::bookmark, ContainerColor::teal})
    {
        CollectionStore &store = model->collectionStore();
        const CaptureCollection created = store.createCollection(name, appearance);
        store.addCaptures(model->presentCaptures(members), created.id);
        return *store.collectionWithID(created.id);
    }

    QStringList memberPaths(const QUuid &id) const
    {
        QStringList paths;
        // Kept: the loop would otherwise walk the members of a temporary.
        const std::optional<CaptureCollection> collection = model->collectionStore().collectionWithID(id);
        for (const CaptureCollection::Member &member : collection->members)
            paths.append(member.path);
        return paths;
    }

    int membershipEvents(MembershipAction action, MembershipVia via) const
    {
        return recordedCount(*model, AnalyticsEvent::collectionMembershipChanged(action, via));
    }

    LibraryFixture fixture;
    FakeThumbnails thumbnails;
    std::unique_ptr<LibraryViewModel> model;
};

} // namespace glimora::test
