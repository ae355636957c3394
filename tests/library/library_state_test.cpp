/*
 * Pins down what a new library model looks like and when it tells its observers about changes.
 * Files for the stores are written before the model is made, because the stores load during
 * construction. Signal spies are attached afterwards and count notifications across a run of
 * calls, so each expected count includes the signals before it. Two kinds of change are told
 * apart: assigning a whole value, which is compared first, and editing in place, which notifies
 * regardless.
 */
#include "foundation/app_paths.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "services/file_hash_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/library_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using Model = LibraryViewModel;

// Creates the folder first, since opening a file for writing does not create missing parents. The
// file is closed when it goes out of scope, so the contents are complete on disk before the caller
// makes a model. A failed open is recorded as a fatal failure but returns from this helper alone.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(LibraryViewModelState, NewModelStartsInItsDocumentedStateAndTouchesNothing)
{
    LibraryFixture fixture;
    const QString collectionsFile = CollectionStore::defaultFileURL();
    writeFile(collectionsFile,
              R"({"version":1,"collections":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"Receipts","members":[]}]})");

    auto model = fixture.makeModel();

    EXPECT_EQ(model->phase(), Model::Phase::launching);
    EXPECT_EQ(model->onboardingStage(), Model::OnboardingStage::story(0));
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::allCaptures());
    EXPECT_EQ(model->smartTab(), SmartSection::unorganised);
    EXPECT_EQ(model->desktopConnection(), Model::DesktopConnection::disconnected());
    EXPECT_EQ(model->trashContext(), OrganiseVia::menu);
    EXPECT_EQ(model->scanGeneration(), 0u);
    EXPECT_EQ(model->desktopScanGeneration(), 0u);
    EXPECT_FALSE(model->isScanning());
    EXPECT_FALSE(model->rootURL().has_value());
    EXPECT_EQ(model->watcher(), nullptr);
    EXPECT_FALSE(model->scanTask().isValid());
    // The stores read their files at construction; the digest cache waits.
    ASSERT_EQ(model->collectionStore().collections().size(), 1);
    EXPECT_EQ(model->collectionStore().collections().first().name, QStringLiteral("Receipts"));
    EXPECT_EQ(model->hashStore()->fileURL(), FileHashStore::defaultFileURL());
    // Construction records nothing and writes no preference.
    EXPECT_TRUE(fixture.defaults().value(QStringLiteral("productOnboardingSeen")).isNull());
    // Looks at the file behind the preferences as well, so the check is not limited to the single
    // key above.
    EXPECT_FALSE(QFile::exists(fixture.defaults().filePath()));
}

TEST(LibraryViewModelState, UndecodableStoreFileIsSetAsideAndConstructionGoesOn)
{
    LibraryFixture fixture;
    const QString rulesFile = RuleStore::defaultFileURL();
    // Cut off after the opening brace and so not valid JSON, which makes decoding fail rather than
    // yield an empty rule list.
    writeFile(rulesFile, "{ not json");

    auto model = fixture.makeModel();

    EXPECT_TRUE(model->ruleStore().rules().isEmpty());
    // The rejected file is expected in the same folder under a new name. The wildcard stands for
    // the part of that name the test does not fix.
    const QStringList asideFiles =
        QDir(QFileInfo(rulesFile).absolutePath()).entryList({QStringLiteral("rules.corrupt-*.json")}, QDir::Files);
    EXPECT_EQ(asideFiles.size(), 1);
}

TEST(LibraryViewModelState, WholeAssignmentsNotifyOnlyOnChangeAndInPlaceChangesAlways)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();

    QSignalSpy scanning(model.get(), &Model::isScanningChanged);
    // A new model is not scanning, so this assigns the value it already has and must stay silent.
    model->setIsScanning(false);
    EXPECT_EQ(scanning.count(), 0);
    model->setIsScanning(true);
    model->setIsScanning(true);
    EXPECT_EQ(scanning.count(), 1);

    QSignalSpy modal(model.get(), &Model::activeModalChanged);
    model->setActiveModal(Model::Modal::settings());
    model->setActiveModal(Model::Modal::settings());
    EXPECT_EQ(modal.count(), 1);
    model->setActiveModal(Model::Modal::editRule());
    EXPECT_EQ(modal.count(), 2);
    model->setActiveModal(Model::Modal::newProject());
    EXPECT_EQ(modal.count(), 3) << "cases with an empty payload still differ";

    QSignalSpy selection(model.get(), &Model::selectedCaptureIDsChanged);
    model->setSelectedCaptureIDs({QStringLiteral("/a.png")});
    model->setSelectedCaptureIDs({QStringLiteral("/a.png")});
    EXPECT_EQ(selection.count(), 1);
    // Neither edit alters the set: the first does nothing, the second removes an id that is not
    // there. Both still notify, taking the count from 1 to 3, so callers should not use an
    // in-place edit where a silent no-op is wanted.
    model->modifySelectedCaptureIDs([](QSet<QString> &) {});
    model->modifySelectedCaptureIDs([](QSet<QString> &ids) { ids.remove(QStringLiteral("/none.png")); });
    EXPECT_EQ(selection.count(), 3);

    QSignalSpy focus(model.get(), &Model::searchFocusRequestChanged);
    // Focus requests are a counter rather than a flag. Asking twice gives 2 and two signals, so a
    // repeated request is noticed even though nothing has reset the first.
    model->requestSearchFocus();
    model->requestSearchFocus();
    EXPECT_EQ(model->searchFocusRequest(), 2);
    EXPECT_EQ(focus.count(), 2);

    QSignalSpy activity(model.get(), &Model::ruleActivityChanged);
    const QUuid rule = QUuid::createUuid();
    model->modifyRuleActivity([&](auto &entries) { entries.insert(rule, Model::RuleActivity::checking()); });
    // Inserts the same value under the same rule again; the map is unchanged, yet the second
    // signal is expected.
    model->modifyRuleActivity([&](auto &entries) { entries.insert(rule, Model::RuleActivity::checking()); });
    EXPECT_EQ(activity.count(), 2);
}

TEST(LibraryViewModelState, SidebarSetterRunsItsFollowUpEvenForAnEqualValue)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    QSignalSpy sidebar(model.get(), &Model::sidebarSelectionChanged);

    // Choosing a smart section in the sidebar also moves the tab to that section.
    model->setSidebarSelection(SidebarItem::smart(SmartSection::sources));
    EXPECT_EQ(sidebar.count(), 1);
    EXPECT_EQ(model->smartTab(), SmartSection::sources);

    // The tab bar moves on by itself; showing the same destination again
    // notifies nobody but brings the tab back.
    model->setSmartTab(SmartSection::cleanup);
    model->setSidebarSelection(SidebarItem::smart(SmartSection::sources));
    EXPECT_EQ(sidebar.count(), 1);
    EXPECT_EQ(model->smartTab(), SmartSection::sources);

    // Clearing the selection is a change and notifies, but it names no section, so the tab stays
    // where it was.
    model->setSidebarSelection(std::nullopt);
    EXPECT_EQ(sidebar.count(), 2);
    EXPECT_EQ(model->smartTab(), SmartSection::sources);
}

} // namespace
} // namespace glimora
