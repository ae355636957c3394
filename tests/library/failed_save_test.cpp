// A store whose file cannot be written keeps its data in memory and says so
// once; it says so again only after a save of that file succeeded since.
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "library/store_save_failures.h"
#include "model/capture_rule.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/library_fixture.h"
#include "support/scanned_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using Model = LibraryViewModel;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder in the file's place: a write's final rename onto it fails, for
// root as well (a read-only folder would not stop root). A preferences
// write already under way may put the file back in between: the folder
// goes in once the path is free.
void breakFile(const QString &path)
{
    UserDefaults::flush();
    for (int attempt = 0; attempt < 10 && !QFileInfo(path).isDir(); ++attempt) {
        QFile::remove(path);
        QDir().mkpath(QDir(path).filePath(QStringLiteral("in the way")));
    }
    ASSERT_TRUE(QFileInfo(path).isDir());
}

void mendFile(const QString &path)
{
    ASSERT_TRUE(QDir(path).removeRecursively());
}

// One store: its file, the store, and a change the user makes to it that
// puts `mark` in the file.
struct StoreCase {
    const char *name;
    std::function<QString(Model &)> file;
    std::function<QObject *(Model &)> store;
    std::function<void(Model &, const QString &mark)> change;
};

// Waits until a save of `store` ended: the stores that write on the
// window's thread or hand their word back to it are heard there; the
// preferences' writer is waited for, then its queued word delivered.
void waitForSave(QObject *store, const std::function<void()> &change)
{
    if (qobject_cast<UserDefaults *>(store)) {
        change();
        UserDefaults::flush();
        QCoreApplication::sendPostedEvents();
        return;
    }
    QSignalSpy failed(store, SIGNAL(saveFailed(QString, QString)));
    QSignalSpy saved(store, SIGNAL(saved()));
    change();
    ASSERT_TRUE(waitUntil([&] { return failed.count() + saved.count() > 0; }));
}

const QUuid ruleID = QUuid::createUuid();

const StoreCase stores[] = {
    {"records", [](Model &model) { return model.metadata().fileURL(); },
     [](Model &model) -> QObject * { return &model.metadata(); },
     [](Model &model, const QString &mark) {
         model.metadata().setText(MetadataStore::TextField::notes, mark, model.captures().first().id);
     }},
    {"collections", [](Model &model) { return model.collectionStore().fileURL(); },
     [](Model &model) -> QObject * { return &model.collectionStore(); },
     [](Model &model, const QString &mark) { model.collectionStore().createCollection(mark, {}); }},
    {"rules", [](Model &model) { return model.ruleStore().fileURL(); },
     [](Model &model) -> QObject * { return &model.ruleStore(); },
     [](Model &model, const QString &mark) {
         CaptureRule rule;
         rule.id = ruleID;
         rule.name = mark;
         rule.isEnabled = false;
         model.ruleStore().upsert(rule);
     }},
    {"preferences", [](Model &model) { return model.defaults().filePath(); },
     [](Model &model) -> QObject * { return &model.defaults(); },
     [](Model &model, const QString &mark) { model.defaults().setString(QStringLiteral("failedSaveProbe"), mark); }},
};

TEST(FailedSave, ASaveThatFailsIsSaidOnceAndAgainOnlyAfterItSaved)
{
    for (const StoreCase &store : stores) {
        SCOPED_TRACE(store.name);
        LibraryFixture fixture;
        fixture.addCapture(QStringLiteral("a.png"));
        auto model = test::openScannedLibrary(fixture);
        const QString file = store.file(*model);
        const QString fileName = QFileInfo(file).fileName();
        QObject *const saving = store.store(*model);
        QSignalSpy said(model.get(), &Model::errorMessageChanged);
        const auto mark = [](int n) { return QStringLiteral("change %1").arg(n); };
        const auto change = [&](int n) { waitForSave(saving, [&] { store.change(*model, mark(n)); }); };

        breakFile(file);
        change(1);
        ASSERT_TRUE(model->errorMessage().has_value());
        EXPECT_TRUE(model->errorMessage()->contains(QStringLiteral("“%1”").arg(fileName)))
            << model->errorMessage()->toStdString();
        EXPECT_TRUE(model->errorMessage()->contains(QStringLiteral("Is a directory"))) << "the reason is told";
        EXPECT_EQ(said.count(), 1);
        ASSERT_EQ(model->saveFailures().failing().size(), 1);
        EXPECT_EQ(model->saveFailures().failing().first().filePath, file);

        // The alert closed; the file still cannot be written: nothing new.
        model->setErrorMessage(std::nullopt);
        said.clear();
        change(2);
        EXPECT_EQ(model->errorMessage(), std::nullopt);
        EXPECT_EQ(said.count(), 0);

        // Mended: the next change saves everything kept in memory.
        mendFile(file);
        change(3);
        EXPECT_EQ(model->errorMessage(), std::nullopt);
        EXPECT_TRUE(model->saveFailures().isEmpty());
        EXPECT_TRUE(contents(file).contains(mark(3).toUtf8())) << "the latest change is in the file";

        // Broken again after a save that succeeded: said again.
        breakFile(file);
        change(4);
        ASSERT_TRUE(model->errorMessage().has_value());
        EXPECT_TRUE(model->errorMessage()->contains(QStringLiteral("“%1”").arg(fileName)));

        model.reset();
        mendFile(file);
    }
}

TEST(FailedSave, FilesFailingTogetherAreSaidInOneAlertAndTheQuitTriesEachAgain)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"));
    auto model = test::openScannedLibrary(fixture);
    const QString records = model->metadata().fileURL();
    const QString collections = model->collectionStore().fileURL();
    const QString preferences = model->defaults().filePath();

    breakFile(records);
    breakFile(collections);
    waitForSave(&model->metadata(), [&] { model->setFavourite(true, {model->captures().first().id}); });
    waitForSave(&model->collectionStore(), [&] { model->createCollection(QStringLiteral("Kept"), {}, {}); });
    ASSERT_TRUE(model->errorMessage().has_value());
    EXPECT_EQ(*model->errorMessage(),
              StoreSaveFailures::failureText(model->saveFailures().failing()[0]) + QStringLiteral("\n\n")
                  + StoreSaveFailures::failureText(model->saveFailures().failing()[1]));

    // A preference written at quit fails too; the quit tries it again, and
    // the records again, which now succeed.
    breakFile(preferences);
    model->defaults().setBool(QStringLiteral("failedSaveProbe"), true);
    mendFile(records);
    model->prepareForTermination();
    QStringList failing;
    for (const StoreSaveFailures::Failure &failure : model->saveFailures().failing())
        failing.append(failure.filePath);
    EXPECT_EQ(failing, (QStringList{collections, preferences}));
    EXPECT_TRUE(contents(records).contains("isFavorite"));

    mendFile(collections);
    mendFile(preferences);
}

TEST(FailedSave, TheQuitNamesOnlyTheFilesWhoseChangesCouldNotBeWritten)
{
    const QString probe = QStringLiteral("failedSaveProbe");
    struct QuitCase {
        const char *name;
        // What the user changes while no file can be written.
        std::function<void(Model &)> change;
        // The store whose changes are then lost, if any.
        const StoreCase *unsaved;
    };
    std::vector<QuitCase> cases = {
        {"nothing changed", [](Model &) {}, nullptr},
        {"a preference changed and changed back",
         [&](Model &model) {
             waitForSave(&model.defaults(), [&] { model.defaults().setString(probe, QStringLiteral("changed")); });
             waitForSave(&model.defaults(), [&] { model.defaults().remove(probe); });
         },
         nullptr},
    };
    for (const StoreCase &store : stores) {
        cases.push_back({store.name,
                         [&store](Model &model) {
                             waitForSave(store.store(model), [&] { store.change(model, QStringLiteral("Unsaved")); });
                         },
                         &store});
    }

    for (const QuitCase &quit : cases) {
        SCOPED_TRACE(quit.name);
        LibraryFixture fixture;
        fixture.addCapture(QStringLiteral("a.png"));
        auto model = test::openScannedLibrary(fixture);
        // Every file holds its store's state; then none can be written.
        model->metadata().save();
        model->collectionStore().save();
        model->ruleStore().save();
        QStringList files;
        for (const StoreCase &store : stores) {
            files.append(store.file(*model));
            breakFile(files.last());
        }

        quit.change(*model);
        model->prepareForTermination();

        QStringList named;
        for (const StoreSaveFailures::Failure &failure : model->saveFailures().failing())
            named.append(failure.filePath);
        EXPECT_EQ(named, quit.unsaved ? QStringList{quit.unsaved->file(*model)} : QStringList());

        model.reset();
        for (const QString &file : std::as_const(files))
            mendFile(file);
    }
}

} // namespace
} // namespace glimora
