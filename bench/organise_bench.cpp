// Organising a selection with 50,000 captures listed, timed on the GUI
// thread together with what the sidebar does in answer: on every change of
// the lists, the metadata, the collections or the projects it recounts its
// badges over the per-capture columns, which rebuild after a metadata change.
//   - organise: 300 captures at the top of the library folder (real files,
//     each with a metadata record and a collection membership, all selected)
//     move into a project, while 49,700 more are listed;
//   - rule reset: `removeAppliedRule` for a rule that marked all 50,000.
//
// Besides Google Benchmark's table it prints, as the median of several runs
// of the GUI thread's running time,
//   organise_300_of_50k_gui_ms: X
//   rule_reset_50k_gui_ms: X

#include "bench_median.h"
#include "bench_thread_timer.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPromise>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;
using glimora::bench::ThreadTimer;

constexpr int listedCount = 50'000;
constexpr int movedCount = 300;
constexpr int desktopCount = 5'000;
constexpr int projectCount = 300;
const QString targetProject = QStringLiteral("Target");

Capture listedCapture(int i, const Date &now)
{
    const bool onDesktop = i >= listedCount - desktopCount;
    Capture capture;
    capture.filename = QStringLiteral("Listed %1.png").arg(i);
    if (onDesktop) {
        capture.source = CaptureSource::desktop;
        capture.id = QStringLiteral("/home/someone/Desktop/") + capture.filename;
    } else {
        capture.projectName = QStringLiteral("Client project %1").arg(i % projectCount);
        capture.id = QStringLiteral("/home/someone/Glimora/%1/%2").arg(*capture.projectName, capture.filename);
    }
    capture.fileSize = 80'000 + (qint64(i) * 7919) % 4'000'000;
    capture.createdAt = now.addingSeconds(-double((qint64(i) * 104'729) % 40'000'000));
    capture.modifiedAt = capture.createdAt;
    capture.pixelWidth = 1440;
    capture.pixelHeight = 900 + i % 2000;
    return capture;
}

// A model over a temporary library listing 50,000 captures, whose scans end
// only when the benchmark lets them, listing what it set (the rescan after a
// move then lists the files back where the next move takes them from).
struct Scenario {
    test::LibraryFixture fixture;
    std::vector<std::shared_ptr<QPromise<ScanResult>>> scans;
    QList<Project> projects;
    std::unique_ptr<LibraryViewModel> model;
    QList<Capture> library;
    QList<Capture> desktop;
    QStringList movedIDs;
    MetadataStore::Entries entries;
    int recounts = 0;

    explicit Scenario(bool withFiles)
    {
        auto dependencies = fixture.dependencies();
        dependencies.scanFolder = [this](const QUrl &) {
            auto promise = std::make_shared<QPromise<ScanResult>>();
            promise->start();
            scans.push_back(promise);
            return promise->future();
        };
        model = std::make_unique<LibraryViewModel>(dependencies);
        model->metadata().setSaveDelay(3'600'000);
        model->collectionStore().setSaveDelay(3'600'000);

        const Date now = fixture.clock().now();
        const int generated = withFiles ? listedCount - movedCount : listedCount;
        for (int i = 0; i < generated; ++i) {
            const Capture capture = listedCapture(i, now);
            (capture.source == CaptureSource::desktop ? desktop : library).append(capture);
        }
        for (int i = 0; i < generated; ++i) {
            CaptureMetadata record;
            record.isFavorite = i % 10 == 1;
            if (i % 25 == 2)
                record.tags = {QStringLiteral("client %1").arg(i % 40)};
            if (!record.isDefault())
                entries.insert((i < library.size() ? library[i] : desktop[i - library.size()]).id, record);
        }

        if (withFiles) {
            fixture.addProject(targetProject);
            projects = {Project{targetProject, QUrl::fromLocalFile(QDir(fixture.libraryPath()).filePath(targetProject))}};
            for (int i = 0; i < movedCount; ++i) {
                const QString id = Capture::standardizedPath(fixture.addCapture(QStringLiteral("Moved %1.png").arg(i)));
                Capture capture = listedCapture(i, now);
                capture.source = CaptureSource::glimoraFolder;
                capture.projectName.reset();
                capture.filename = QStringLiteral("Moved %1.png").arg(i);
                capture.id = id;
                library.prepend(capture);
                movedIDs.append(id);
                CaptureMetadata record;
                record.isFavorite = true;
                record.tags = {QStringLiteral("to file")};
                entries.insert(id, record);
            }
            model->setRootURL(fixture.libraryURL());
            model->setProjects(projects);
        }

        // What the sidebar listens to, and what it counts.
        const auto recount = [this] {
            int total = int(model->captures().size()) + model->recentCaptures() + model->favouriteCaptures()
                        + int(model->desktopCaptures().size()) + int(model->collectionStore().collections().size())
                        + int(model->projects().size());
            benchmark::DoNotOptimize(total);
            recounts += 1;
        };
        for (auto signal : {&LibraryViewModel::capturesChanged, &LibraryViewModel::desktopCapturesChanged,
                            &LibraryViewModel::desktopConnectionChanged, &LibraryViewModel::projectsChanged})
            QObject::connect(model.get(), signal, model.get(), recount);
        QObject::connect(&model->metadata(), &MetadataStore::entriesChanged, model.get(), recount);
        QObject::connect(&model->collectionStore(), &CollectionStore::collectionsChanged, model.get(), recount);

        model->setCaptures(library);
        model->setDesktopCaptures(desktop);
    }

    // Files back at the top of the library, their rescan over, records,
    // memberships and the selection as before the move, and the columns
    // built: the state of a library the user has been looking at.
    void resetForMove()
    {
        const QDir root(fixture.libraryPath());
        for (int i = 0; i < movedCount; ++i) {
            const QString name = QStringLiteral("Moved %1.png").arg(i);
            if (QFile::exists(root.filePath(targetProject + QLatin1Char('/') + name))
                && !QFile::rename(root.filePath(targetProject + QLatin1Char('/') + name), root.filePath(name)))
                std::abort();
        }
        finishScans();
        resetMetadata();
        CollectionStore &collections = model->collectionStore();
        for (const CaptureCollection &collection : QList<CaptureCollection>(collections.collections()))
            collections.deleteCollection(collection.id);
        const QUuid collection = collections.createCollection(QStringLiteral("Selected"), ContainerAppearance()).id;
        collections.addCaptures(library.mid(0, movedCount), collection);
        model->setSelectedCaptureIDs(QSet<QString>(movedIDs.cbegin(), movedIDs.cend()));
        model->favouriteCaptures();
    }

    // Ends every scan under way with the listing the benchmark set, and
    // waits, as a user would, until the model has taken it in: a move asked
    // for while the rescan after the previous one runs waits for it.
    void finishScans()
    {
        ScanResult listing;
        listing.rootURL = fixture.libraryURL();
        listing.projects = projects;
        listing.captures = library;
        listing.scannedAt = fixture.clock().now();
        QDeadlineTimer deadline(60'000);
        while (model->isScanning()) {
            for (const auto &scan : std::exchange(scans, {})) {
                scan->addResult(listing);
                scan->finish();
            }
            if (deadline.hasExpired())
                std::abort();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }

    void resetMetadata()
    {
        model->metadata().setEntries(entries);
        model->favouriteCaptures();
    }
};

double organiseMilliseconds(Scenario &scenario)
{
    scenario.resetForMove();
    const int recountsBefore = scenario.recounts;
    const ThreadTimer timer;
    if (!scenario.model->moveCaptures(scenario.movedIDs, targetProject))
        std::abort();
    // The files move on a worker: the GUI thread's share is the request and
    // applying the outcome, and its clock does not run while it waits.
    while (scenario.model->captureMoveProgress())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsed = timer.milliseconds();
    if (scenario.model->errorMessage() || scenario.recounts == recountsBefore)
        std::abort();
    return elapsed;
}

// Every capture carries the marks of three rules; the first one is reset.
struct RuleReset {
    Scenario scenario{false};
    MetadataStore::Entries marked;
    const QString resetRule = QStringLiteral("9D0F6A6E-2C4B-4C47-9E51-6B7A2E0D1F11");

    RuleReset()
    {
        const QStringList rules{resetRule, QStringLiteral("3B1A1C57-88E2-4D0B-A8F1-0C6C5E9B2A22"),
                                QStringLiteral("E4C2B9A0-7D15-4F63-9B0E-21A5D3C8F433")};
        marked = scenario.entries;
        for (const QList<Capture> *list : {&scenario.library, &scenario.desktop}) {
            for (const Capture &capture : *list) {
                CaptureMetadata record = marked.value(capture.id);
                record.appliedRuleIDs = rules;
                marked.insert(capture.id, record);
            }
        }
        scenario.entries = marked;
    }

    double milliseconds()
    {
        scenario.resetMetadata();
        const ThreadTimer timer;
        scenario.model->metadata().removeAppliedRule(resetRule);
        const double elapsed = timer.milliseconds();
        if (scenario.model->metadata().metadataFor(scenario.library.first().id).appliedRuleIDs.size() != 2)
            std::abort();
        return elapsed;
    }
};

struct Fixture {
    test::IsolatedEnvironment environment;
    std::unique_ptr<Scenario> organise = std::make_unique<Scenario>(true);
    std::unique_ptr<RuleReset> ruleReset = std::make_unique<RuleReset>();
};

std::unique_ptr<Fixture> fixtureInstance;

Fixture &fixture()
{
    if (!fixtureInstance)
        fixtureInstance = std::make_unique<Fixture>();
    return *fixtureInstance;
}

void BM_Organise300Of50k(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(organiseMilliseconds(*fixture().organise) / 1000.0);
}
BENCHMARK(BM_Organise300Of50k)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_RuleReset50k(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(fixture().ruleReset->milliseconds() / 1000.0);
}
BENCHMARK(BM_RuleReset50k)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    fixture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::vector<double> organise;
    std::vector<double> reset;
    for (int run = 0; run < 7; ++run) {
        organise.push_back(organiseMilliseconds(*fixture().organise));
        reset.push_back(fixture().ruleReset->milliseconds());
    }
    std::printf("organise_300_of_50k_gui_ms: %.2f\n", median(organise));
    std::printf("rule_reset_50k_gui_ms: %.2f\n", median(reset));
    fixtureInstance.reset();
    return 0;
}
