#pragma once

#include "library/rule_run_plan.h"
#include "model/capture_rule.h"

#include <QList>
#include <QObject>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace glimora {

// A rule run worked out on a worker thread while the window goes on: the
// run a rule the user stores starts over the whole library. It belongs to
// the model (a child object; at most one is under way) and keeps the
// reports of the rules waiting for it. The model's own rule runs wait for
// it, and tell it that something it read changed: it is then worked out
// again over the present state before its plan is applied.
class BackgroundRuleRun : public QObject {
    Q_OBJECT

public:
    // Takes what a run reads, on the GUI thread.
    using Take = std::function<RuleRunSnapshot()>;
    // A plan is in (on the GUI thread): the model applies it (`finish`),
    // has it worked out again (`restart`) or lets it wait (`waitForFiles`);
    // or the worker failed (`hasFailed`).
    using Landed = std::function<void(BackgroundRuleRun &run)>;
    using Report = std::pair<QUuid, CaptureRule::Action>;

    // Starts working a run out, as a child of `model`.
    BackgroundRuleRun(QObject &model, Take take, Landed landed);

    // A rule whose row waits for the run's report; a rule added again keeps
    // one entry, with its latest action.
    void addReport(const QUuid &id, const CaptureRule::Action &action);
    const QList<Report> &reports() const { return reports_; }

    // Something the run reads changed: it is worked out again when its plan
    // comes in, or at once when it waits for files.
    void inputsChanged();
    // Files are moving: the plan waits, and is worked out again at the next
    // inputsChanged (the rescan that ends the move).
    void waitForFiles();
    bool isWaitingForFiles() const { return waitingForFiles_; }
    // Whether the plan in hand was worked out from what the model has now.
    bool planHolds() const;
    // Works the run out again from what the model has now.
    void restart();
    // Hands the plan in hand over and ends the run.
    std::pair<std::shared_ptr<const RuleRunSnapshot>, RuleRunPlan> finish();
    // The worker failed (it changed nothing): the model ends the run.
    bool hasFailed() const { return failed_; }
    void abandon();
    // Whether `finish` is under way: the model's rule run applies this plan.
    bool isFinishing() const { return finishing_; }
    // Applied or abandoned: it only waits to be deleted.
    bool hasEnded() const { return ended_; }
    void beginFinishing() { finishing_ = true; }

private:
    Take take_;
    Landed landed_;
    int generation_ = 0;
    bool stale_ = false;
    bool waitingForFiles_ = false;
    bool finishing_ = false;
    bool ended_ = false;
    bool failed_ = false;
    std::shared_ptr<const RuleRunSnapshot> snapshot_;
    std::optional<RuleRunPlan> plan_;
    QList<Report> reports_;
};

} // namespace glimora
