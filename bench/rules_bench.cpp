// The rule engine over 20,000 library captures and 30 enabled rules covering
// every condition kind:
//   - steady state: every capture already carries the marks of every rule
//     (what runs after each unchanged rescan);
//   - first run: no capture is marked and no rule moves files, so every
//     matched capture gets tags, favourites, collection memberships and its
//     marks written through the stores.
//
// Besides Google Benchmark's table it prints, as the median of several runs
// of the GUI thread's running time,
//   rules_steady_state_20k_ms: X
//   rules_first_run_20k_ms: X

#include "bench_median.h"
#include "bench_thread_timer.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "model/collection.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;
using glimora::bench::ThreadTimer;

constexpr int captureCount = 20'000;
constexpr int ruleCount = 30;

const char *const hosts[] = {"github.com", "news.example.org", "shop.example", "docs.qt.io", "mail.example.com"};

QList<Capture> makeCaptures()
{
    QList<Capture> captures;
    captures.reserve(captureCount);
    const Date created = Date::fromUnixSeconds(1'700'000'000);
    for (int i = 0; i < captureCount; ++i) {
        Capture capture;
        capture.filename = QStringLiteral("Screenshot %1.png").arg(i);
        capture.id = QStringLiteral("/home/someone/Downloads/Glimora/") + capture.filename;
        capture.format = i % 5 == 0 ? CaptureFormat::jpeg : (i % 11 == 0 ? CaptureFormat::pdf : CaptureFormat::png);
        capture.fileSize = 200'000 + qint64(i % 97) * 90'000;
        capture.createdAt = created.addingSeconds(i * 60.0);
        capture.modifiedAt = capture.createdAt;
        if (capture.format != CaptureFormat::pdf) {
            capture.pixelWidth = 400 + (i % 13) * 150;
            capture.pixelHeight = 300 + (i % 7) * 250;
        }
        // Half carry the extension's host, a quarter a download source.
        if (i % 2 == 0) {
            EmbeddedCaptureMetadata embedded;
            embedded.hostname = QString::fromLatin1(hosts[i % 5]);
            embedded.capturedAt = capture.createdAt;
            capture.embedded = embedded;
        } else if (i % 4 == 1) {
            capture.downloadedFrom = WebAddress(QUrl(QStringLiteral("https://www.%1/files/%2").arg(QString::fromLatin1(hosts[i % 5])).arg(i)));
        }
        captures.append(capture);
    }
    return captures;
}

CaptureRule::Condition conditionFor(int index)
{
    switch (index % 6) {
    case 0:
        return CaptureRule::Condition::sourceDomainEquals(QStringLiteral("https://www.") + hosts[index % 5]);
    case 1:
        return CaptureRule::Condition::sourceDomainContains(QStringLiteral(" Example "));
    case 2:
        return CaptureRule::Condition::isDesktopScreenshot();
    case 3:
        return CaptureRule::Condition::formatIs(index % 4 == 0 ? CaptureFormat::jpeg : CaptureFormat::png);
    case 4:
        return CaptureRule::Condition::shapeIs(allCases<CaptureShape>()[std::size_t(index % 5)]);
    default:
        return CaptureRule::Condition::fileSizeGreaterThanMB(1 + index % 5);
    }
}

// A model holding the captures and 30 rules; the rules' actions add tags,
// favourites and collection memberships, never moves.
struct Scenario {
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<LibraryViewModel> model;
    QStringList ruleIDs;

    explicit Scenario(const QString &defaultsPath, const QList<Capture> &captures)
    {
        defaults = std::make_unique<UserDefaults>(defaultsPath);
        LibraryViewModel::Dependencies dependencies;
        dependencies.defaults = defaults.get();
        model = std::make_unique<LibraryViewModel>(std::move(dependencies));
        // Rules first run over a scan's captures, and a scan's result waits
        // for the metadata file: the records are in before any rule runs.
        model->metadata().waitForLoad();
        model->setCaptures(captures);

        QList<QUuid> collections;
        for (int c = 0; c < 3; ++c) {
            collections.append(model->collectionStore()
                                   .createCollection(QStringLiteral("Collection %1").arg(c), ContainerAppearance())
                                   .id);
        }
        for (int index = 0; index < ruleCount; ++index) {
            CaptureRule rule;
            rule.id = QUuid::createUuid();
            rule.name = QStringLiteral("Rule %1").arg(index);
            rule.condition = conditionFor(index);
            switch (index % 3) {
            case 0:
                rule.action = CaptureRule::Action::addTag(QStringLiteral("tag %1").arg(index % 4));
                break;
            case 1:
                rule.action = CaptureRule::Action::favourite();
                break;
            default:
                rule.action = CaptureRule::Action::addToCollection(collections.at(index % 3));
                break;
            }
            model->ruleStore().upsert(rule);
            ruleIDs.append(uuidText(rule.id));
        }
    }

    void markEveryCapture()
    {
        MetadataStore::Entries entries;
        for (const Capture &capture : model->captures()) {
            CaptureMetadata record;
            record.appliedRuleIDs = ruleIDs;
            entries.insert(capture.id, record);
        }
        model->metadata().setEntries(entries);
    }
};

struct Fixture {
    test::IsolatedEnvironment environment;
    QTemporaryDir dir;
    QList<Capture> captures = makeCaptures();
    int scenarios = 0;

    std::unique_ptr<Scenario> makeScenario()
    {
        return std::make_unique<Scenario>(dir.filePath(QStringLiteral("defaults-%1.json").arg(scenarios++)), captures);
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

double steadyStateMilliseconds(Scenario &scenario)
{
    const ThreadTimer timer;
    const QHash<QUuid, int> counts = scenario.model->applyRules();
    const double elapsed = timer.milliseconds();
    if (!counts.isEmpty())
        std::abort();
    return elapsed;
}

// A fresh model each time, so that nothing is marked yet.
double firstRunMilliseconds()
{
    auto scenario = fixture().makeScenario();
    const ThreadTimer timer;
    const QHash<QUuid, int> counts = scenario->model->applyRules();
    const double elapsed = timer.milliseconds();
    if (counts.isEmpty())
        std::abort();
    return elapsed;
}

void BM_RulesSteadyState20k(benchmark::State &state)
{
    auto scenario = fixture().makeScenario();
    scenario->markEveryCapture();
    for (auto _ : state)
        state.SetIterationTime(steadyStateMilliseconds(*scenario) / 1000.0);
}
BENCHMARK(BM_RulesSteadyState20k)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_RulesFirstRun20k(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(firstRunMilliseconds() / 1000.0);
}
BENCHMARK(BM_RulesFirstRun20k)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    fixture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::vector<double> steady;
    std::vector<double> first;
    {
        auto scenario = fixture().makeScenario();
        scenario->markEveryCapture();
        for (int run = 0; run < 9; ++run)
            steady.push_back(steadyStateMilliseconds(*scenario));
    }
    for (int run = 0; run < 5; ++run)
        first.push_back(firstRunMilliseconds());
    std::printf("rules_steady_state_20k_ms: %.2f\n", median(steady));
    std::printf("rules_first_run_20k_ms: %.2f\n", median(first));
    return 0;
}
