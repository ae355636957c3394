// The rule editor's count of the existing captures a new source-domain rule
// matches: what saving an enabled rule runs on the GUI thread before the
// scope question opens. 50,000 library captures from 2,000 hosts, their hosts
// coming from each source a capture can name (the embedded host name, the
// embedded page URL, the download source and a source URL the user stored),
// and a few captures with none.
//
// Besides Google Benchmark's table it prints, as the median of several runs
// of the GUI thread's running time,
//   rule_match_count_50k_ms: X

#include "bench_median.h"
#include "bench_thread_timer.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;
using glimora::bench::ThreadTimer;

constexpr int captureCount = 50'000;
constexpr int hostCount = 2'000;

QString hostName(int index)
{
    return QStringLiteral("site%1.example.com").arg(index);
}

struct Fixture {
    test::IsolatedEnvironment environment;
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<LibraryViewModel> model;
    CaptureRule rule;
    int expected = 0;

    Fixture()
    {
        defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("defaults.json")));
        LibraryViewModel::Dependencies dependencies;
        dependencies.defaults = defaults.get();
        model = std::make_unique<LibraryViewModel>(std::move(dependencies));
        model->ruleStore().setRules({});

        QList<Capture> captures;
        captures.reserve(captureCount);
        MetadataStore::Entries entries;
        const Date created = Date::fromUnixSeconds(1'700'000'000);
        for (int i = 0; i < captureCount; ++i) {
            Capture capture;
            capture.filename = QStringLiteral("Screenshot %1.png").arg(i);
            capture.id = QStringLiteral("/home/someone/Downloads/Glimora/") + capture.filename;
            capture.fileSize = 300'000;
            capture.pixelWidth = 1440;
            capture.pixelHeight = 900;
            capture.createdAt = created.addingSeconds(i * 60.0);
            capture.modifiedAt = capture.createdAt;
            const QString host = hostName(i % hostCount);
            const int source = (i / hostCount) % 8;
            if (i % hostCount == 7 && source != 7)
                expected += 1;
            switch (source) {
            case 0:
            case 1:
            case 2:
            case 3: {
                EmbeddedCaptureMetadata embedded;
                embedded.hostname = host;
                embedded.capturedAt = capture.createdAt;
                capture.embedded = embedded;
                break;
            }
            case 4: {
                EmbeddedCaptureMetadata embedded;
                embedded.pageURL = WebAddress(QUrl(QStringLiteral("https://www.%1/articles/%2?ref=feed").arg(host).arg(i)));
                capture.embedded = embedded;
                break;
            }
            case 5:
                capture.downloadedFrom = WebAddress(QUrl(QStringLiteral("https://%1/files/%2.png").arg(host).arg(i)));
                break;
            case 6: {
                CaptureMetadata record;
                record.sourceURL = QStringLiteral("https://%1/saved/%2").arg(host, QString::number(i));
                entries.insert(capture.id, record);
                break;
            }
            default:
                break; // no source at all
            }
            captures.append(capture);
        }
        model->metadata().setEntries(entries);
        model->setCaptures(captures);
        model->setLastScanDate(created);

        rule.id = QUuid::createUuid();
        rule.name = QStringLiteral("Site 7");
        rule.condition = CaptureRule::Condition::sourceDomainEquals(QStringLiteral("https://www.") + hostName(7));
        rule.action = CaptureRule::Action::favourite();
        rule.createdAt = created;
        rule.activeFrom = created;
        if (model->countRuleMatches(rule, LibraryViewModel::RuleChangeKind::created) != expected)
            std::abort();
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

// One save of the new rule from the editor: readiness, the count and the
// scope question it opens (nothing is stored).
double countMilliseconds()
{
    Fixture &f = fixture();
    const ThreadTimer timer;
    const std::optional<QString> message = f.model->saveRule(f.rule);
    const double elapsed = timer.milliseconds();
    const auto &modal = f.model->activeModal();
    if (message || !modal || modal->matches() != f.expected)
        std::abort();
    f.model->setActiveModal(std::nullopt);
    return elapsed;
}

void BM_RuleMatchCount50k(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(countMilliseconds() / 1000.0);
}
BENCHMARK(BM_RuleMatchCount50k)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    fixture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::vector<double> runs;
    for (int run = 0; run < 11; ++run)
        runs.push_back(countMilliseconds());
    std::printf("rule_match_count_50k_ms: %.2f\n", median(runs));
    return 0;
}
