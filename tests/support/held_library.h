#pragma once

#include "library/library_view_model.h"
#include "model/capture.h"
#include "services/metadata_store.h"
#include "support/held_project_deletion.h"
#include "support/library_files_settled.h"
#include "support/library_fixture.h"

#include <QDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace glimora::test {

// The library of the tests of what holds a capture while files move: the
// projects Work and Other, the subject a.png, its companion c.png, another
// file named a.png in Old and b.png, with a note naming each file in
// `notedFiles`; moves wait on `heldMove` while a test lets them.
class HeldLibrary {
protected:
    void launchLibrary(std::initializer_list<const char *> notedFiles)
    {
        for (const char *project : {"Work", "Other"})
            fixture.addProject(QString::fromLatin1(project));
        subjectID = fixture.addCapture(QStringLiteral("a.png"));
        companionID = fixture.addCapture(QStringLiteral("c.png"));
        fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Old"));
        fixture.addCapture(QStringLiteral("b.png"));
        fixture.setBeforeCaptureMove(heldMove.hook());
        fixture.storeCompletedSetup();
        model = fixture.makeModel();
        model->launch();
        ASSERT_TRUE(waitUntil([&] { return isQuiet(*model) && model->lastScanDate().has_value(); }));
        ASSERT_EQ(model->captures().size(), 4);
        for (const char *file : notedFiles)
            model->metadata().setText(MetadataStore::TextField::notes, QString::fromLatin1(file), idOf(file));
    }

    QString idOf(const QString &relative) const
    {
        return Capture::standardizedPath(QDir(fixture.libraryPath()).filePath(relative));
    }
    QString idOf(const char *relative) const { return idOf(QString::fromLatin1(relative)); }

    // The capture the lists show at `relative`.
    Capture listed(const char *relative) const
    {
        const QString id = idOf(relative);
        for (const Capture &capture : model->captures())
            if (capture.id == id)
                return capture;
        ADD_FAILURE() << "the lists do not show " << relative;
        return {};
    }

    bool quiet() { return waitUntil([&] { return isQuiet(*model); }, 10000); }

    LibraryFixture fixture;
    HeldProjectDeletion heldMove;
    std::unique_ptr<LibraryViewModel> model;
    QString subjectID;
    QString companionID;
};

} // namespace glimora::test
