#pragma once

#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "support/library_fixture.h"
#include "ui/fake_thumbnail_service.h"

#include <QList>
#include <memory>

namespace glimora::test {

// A model in the library phase whose capture list is set directly (no files
// behind the captures unless a test writes them), with solid-colour fake
// thumbnails and no collections left over from earlier tests.
class BrowserFixture {
public:
    BrowserFixture() : model(fixture.makeModel())
    {
        model->setPhase(LibraryViewModel::Phase::library);
        model->setRootURL(fixture.libraryURL());
        const QList<CaptureCollection> leftovers = model->collectionStore().collections();
        for (const CaptureCollection &collection : leftovers)
            model->collectionStore().deleteCollection(collection.id);
    }

    // `count` captures "c0.png", "c1.png", … at the top of the library.
    QList<Capture> addCaptures(int count, const std::optional<QString> &project = std::nullopt)
    {
        QList<Capture> captures = model->captures();
        for (int index = 0; index < count; ++index) {
            Capture capture = FakeThumbnails::capture(QStringLiteral("c%1.png").arg(captures.size()));
            capture.id = fixture.libraryPath() + (project ? QLatin1Char('/') + *project : QString()) +
                         QLatin1Char('/') + capture.filename;
            capture.projectName = project;
            captures.append(capture);
        }
        model->setCaptures(captures);
        return captures;
    }

    void select(const QStringList &ids, const std::optional<QString> &primary)
    {
        model->setSelectedCaptureIDs(QSet<QString>(ids.cbegin(), ids.cend()));
        model->setPrimarySelectionID(primary);
    }

    LibraryFixture fixture;
    FakeThumbnails thumbnails;
    std::unique_ptr<LibraryViewModel> model;
};

} // namespace glimora::test
