#include "library/background_rule_run.h"

#include "foundation/log.h"
#include "library/failure_description.h"
#include "library/free_on_worker.h"
#include "library/future_outcome.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace glimora {

BackgroundRuleRun::BackgroundRuleRun(QObject &model, Take take, Landed landed)
    : QObject(&model)
    , take_(std::move(take))
    , landed_(std::move(landed))
{
    restart();
}

void BackgroundRuleRun::addReport(const QUuid &id, const CaptureRule::Action &action)
{
    reports_.removeIf([&](const Report &report) { return report.first == id; });
    reports_.append({id, action});
}

void BackgroundRuleRun::inputsChanged()
{
    if (waitingForFiles_)
        restart();
    else
        stale_ = true;
}

void BackgroundRuleRun::waitForFiles()
{
    waitingForFiles_ = true;
}

bool BackgroundRuleRun::planHolds() const
{
    return plan_ && !stale_ && ruleRunInputsHold(*snapshot_, take_());
}

void BackgroundRuleRun::restart()
{
    // A plan in hand (tens of thousands of records) is freed on a worker.
    if (plan_)
        freeOnWorker(*std::exchange(plan_, std::nullopt));
    if (snapshot_)
        freeOnWorker(std::exchange(snapshot_, nullptr));
    stale_ = false;
    waitingForFiles_ = false;
    const int generation = ++generation_;
    auto snapshot = std::make_shared<const RuleRunSnapshot>(take_());
    snapshot_ = snapshot;
    // Handed over by pointer: the GUI thread takes the plan without copying
    // tens of thousands of outcomes out of the future.
    const QFuture<std::shared_ptr<RuleRunPlan>> future = QtConcurrent::run(QThreadPool::globalInstance(), [snapshot] {
        auto plan = std::make_shared<RuleRunPlan>(planRuleRun(*snapshot));
        prepareRuleRunColumns(*plan, *snapshot);
        return plan;
    });
    whenEnded(future, this, [this, generation](FutureOutcome<std::shared_ptr<RuleRunPlan>> outcome) {
        if (generation != generation_ || ended_)
            return;
        if (outcome.result) {
            // Moved out: the future keeps only a pointer to an emptied plan,
            // and nothing else reads it.
            plan_ = std::move(**outcome.result);
        } else {
            qCCritical(Log::library).noquote()
                << QStringLiteral("Rule run failed: %1").arg(describeFailure(outcome.error).text);
            failed_ = true;
        }
        landed_(*this);
    });
}

void BackgroundRuleRun::abandon()
{
    ended_ = true;
    deleteLater();
}

std::pair<std::shared_ptr<const RuleRunSnapshot>, RuleRunPlan> BackgroundRuleRun::finish()
{
    ended_ = true;
    deleteLater();
    return {std::exchange(snapshot_, nullptr), *std::exchange(plan_, std::nullopt)};
}

} // namespace glimora
