// The rule engine: runs the user's auto-organise rules over every capture the
// model knows (library captures, then Desktop screenshots) and carries out
// the actions of the rules each capture satisfies. A rule acts on a capture
// at most once: the capture's metadata remembers the rules that matched it.
//
// A run is worked out first (rule_run_plan.h), then carried out as one
// organising batch: observers hear once however many captures it changes.
// After a scan both happen at once, in the scan's follow-ups. A rule the
// user stores is run over the whole library, which takes longer than a
// frame at tens of thousands of captures: that run is worked out on a
// worker thread and the GUI thread applies the batch, working out again
// what changed meanwhile.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "library/capture_columns.h"
#include "library/file_operation_attempt.h"
#include "library/background_rule_run.h"
#include "library/free_on_worker.h"
#include "library/rule_run_plan.h"
#include "model/collection.h"
#include "platform/file_identity.h"
#include "services/collection_store.h"
#include "services/file_operations.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "statistics/analytics.h"

#include <QDir>
#include <QScopeGuard>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace glimora {

namespace {

using ActionKind = CaptureRuleAction::Kind;

// Captures added to collections during a run, handed to the collection store
// in one call per collection rather than one per capture. Each call puts its
// captures in front of the older members, so they are passed newest first,
// the order that one call per capture gives. The captures themselves stay in
// the run's snapshot until the flush, and the store reads them there.
class PendingMemberships {
public:
    void add(const QUuid &collection, const Capture &capture)
    {
        std::vector<const Capture *> &captures = byCollection_[collection];
        // Two rules adding one capture to one collection add it once.
        if (captures.empty() || captures.back() != &capture)
            captures.push_back(&capture);
    }

    void flush(CollectionStore &store)
    {
        for (auto it = byCollection_.begin(); it != byCollection_.end(); ++it) {
            std::reverse(it->second.begin(), it->second.end());
            store.addCaptures(it->second, it->first);
        }
        byCollection_.clear();
    }

private:
    std::map<QUuid, std::vector<const Capture *>> byCollection_;
};

} // namespace

bool LibraryViewModel::isInRuleScope(const CaptureRule &rule, const Capture &capture)
{
    return ruleScopeIncludes(rule, capture);
}

void LibraryViewModel::startRuleMoves(CaptureMoveWork::MakeTargets targets, int count, RuleMoves moves)
{
    const QString root = rootURL_->toLocalFile();
    dropScanForFileWork();
    // A quit part-way names the first project in its message at the next launch.
    captureMoveProject_ = moves.projects.first();
    ruleMoves_ = std::move(moves);
    setCaptureMoveProgress(CaptureMoveProgress{0, count});
    // The rules that chose these moves are on disk before the first file
    // moves, whatever ends the process afterwards; written beside the
    // journal's note, and waited for once the note is written.
    QFuture<std::optional<QString>> rulesSaved = ruleStore_->saveInBackground();
    captureMove_ = std::make_unique<CaptureMoveWork>(
        std::move(targets), count, root, root, this,
        [this](int done) {
            if (captureMoveProgress_)
                setCaptureMoveProgress(CaptureMoveProgress{done, captureMoveProgress_->total});
        },
        [this] { applyCaptureMove(); }, beforeCaptureMove_, journalForWork(&captureMoveJournal_),
        workOutMovesAhead(ruleMoves_->marks),
        [rulesSaved]() mutable -> std::optional<QString> {
            rulesSaved.waitForFinished();
            const std::optional<QString> failure = rulesSaved.resultCount() > 0
                                                       ? rulesSaved.result()
                                                       : std::optional<QString>(QStringLiteral("not written"));
            if (!failure)
                return std::nullopt;
            return localize(QStringLiteral("Glimora Pro could not save your rules (%@), so it moved no captures. "
                                           "Free some space or check the permissions of Glimora Pro's data folder, "
                                           "then save the rule again."),
                            {*failure});
        });
}

void LibraryViewModel::applyRuleMoves(const CaptureMoveWork &work, const RuleMoves &moves,
                                      std::optional<MovedCaptures> movedAhead)
{
    const QList<CaptureMoveWork::Result> &results = work.results();
    bool movedAny = false;
    bool refused = false;
    organise([&] {
        for (qsizetype index = 0; index < results.size(); ++index) {
            const CaptureMoveWork::Result &result = results.at(index);
            if (result.refused) {
                // Nothing moved: the captures stay unmarked for the rules' next run.
                track(AnalyticsEvent::errorShown(AnalyticsError::rules(AnalyticsErrorRulesCode::ruleFailed)));
                setErrorMessage(result.error);
                refused = true;
                break;
            }
            if (result.error) {
                // The run goes on; a later failure's text replaces this one.
                track(AnalyticsEvent::errorShown(AnalyticsError::rules(AnalyticsErrorRulesCode::ruleFailed)));
                setErrorMessage(localize(QStringLiteral("“%@” could not be moved to “%@”: %@"),
                                         {result.capture.filename, moves.projects.at(index), *result.error}));
                continue;
            }
            if (!movedAhead)
                finishMove(result.capture, QUrl::fromLocalFile(result.path), result.arrived);
            movedAny = true;
        }
        // Worked out ahead for the lists as they are: every moved capture
        // re-keyed in one step, its record with the marks of its move.
        bool marksTaken = false;
        if (movedAhead && movedAny && !refused)
            marksTaken = rekeyMovedCaptures(std::move(*movedAhead));
        else if (movedAhead)
            freeOnWorker(std::move(*movedAhead));
        if (!refused)
            markRuleMoves(results, moves, marksTaken);
        // Also after failures, so that the list shows what is on disk. A
        // refused work changed nothing on disk: a rescan now would only run
        // the rules into the same refusal, unless it replaces a scan the
        // work dropped.
        if (!refused || isScanning_)
            rescanAfterOrganising();
        else
            settlesFileWork_ = false;
        if (movedAny && desktopConnection_.isConnected())
            syncDesktopAfterOrganising();
    });
    // With no rescan to end, what waited for the work goes on now.
    if (refused && !settlesFileWork_) {
        deliverPendingRuleReport();
        runQueuedFileCommands();
    }
}

QHash<QUuid, int> LibraryViewModel::applyRules(std::optional<PreparedRuleRun> prepared)
{
    // The lists still show captures at the paths they are leaving while a
    // project deletion or a move runs, and until the rescan after it lists
    // them where they went; that rescan runs the rules.
    if (areFilesMoving() || settlesFileWork_ || settlingScan_)
        return {};
    BackgroundRuleRun *background = activeRuleRun();
    // A run being worked out in the background covers every rule and
    // capture: it is worked out again over what this caller changed.
    if (background && !background->isFinishing()) {
        background->inputsChanged();
        return {};
    }
    std::shared_ptr<const RuleRunSnapshot> snapshot;
    RuleRunPlan plan;
    if (background) {
        std::tie(snapshot, plan) = background->finish();
    } else {
        snapshot = std::make_shared<const RuleRunSnapshot>(
            takeRuleRunSnapshot(*this, [this](const QString &name) { return isKnownProjectName(name); }));
        if (snapshot->rules.empty())
            return {};
        if (prepared && ruleRunInputsHold(*prepared->snapshot, *snapshot)) {
            snapshot = std::move(prepared->snapshot);
            plan = std::move(prepared->plan);
        } else {
            plan = planRuleRun(*snapshot);
        }
    }
    // A plan worked out ahead and not taken holds tens of thousands of
    // records too.
    if (prepared && prepared->snapshot)
        freeOnWorker(std::move(*prepared));
    const std::vector<PreparedRule> &rules = snapshot->rules;
    std::vector<RuleCaptureOutcome> &outcomes = plan.outcomes;
    // What the run and its plan held is freed on a worker: tens of
    // thousands of records and outcomes.
    const auto release = qScopeGuard([&] {
        freeOnWorker(std::move(plan));
        freeOnWorker(std::move(snapshot));
    });

    // The records: the plan's, with each record edited since the snapshot
    // worked out again against its present form. The rows of such records
    // come from the columns' id index (looked up before the records change).
    const MetadataStore::Entries &present = metadata_->entries();
    const bool edited = recordsChangedSince(snapshot->entries, present);
    CaptureColumns *rows = edited ? &columns() : nullptr;
    const auto redo = [&](const QString &id, const CaptureMetadata &record) {
        CaptureMetadata result = record;
        // A file can be listed twice (the Desktop folder inside the library).
        std::vector<qsizetype> listed{rows->indexOfID(id)};
        if (const qsizetype last = rows->lastIndexOfID(id); last != listed.front())
            listed.push_back(last);
        // Its file is to move: a later listing of it is not acted on.
        bool leaves = false;
        for (const qsizetype row : listed) {
            if (row < 0 || row >= snapshot->size() || snapshot->capture(row).id != id)
                continue;
            const auto at = std::lower_bound(outcomes.begin(), outcomes.end(), row,
                                             [](const RuleCaptureOutcome &outcome, qsizetype r) { return outcome.row < r; });
            const bool planned = at != outcomes.end() && at->row == row;
            std::optional<RuleCaptureOutcome> outcome;
            if (!leaves)
                outcome = planRuleCapture(rules, snapshot->capture(row), row, &result);
            if (outcome) {
                result = recordAfterRuleOutcome(result, *outcome, rules, snapshot->canMove);
                leaves = outcome->moveTarget && snapshot->canMove;
                if (planned)
                    *at = std::move(*outcome);
                else
                    outcomes.insert(at, std::move(*outcome));
            } else if (planned) {
                outcomes.erase(at);
            }
        }
        return result;
    };
    std::optional<MetadataStore::Entries> records;
    if (!metadata_->isLoading())
        records = edited ? mergeRuleRunRecords(snapshot->entries, plan.entries, present, redo) : plan.entries;
    const bool moves = rootURL_ && std::any_of(outcomes.cbegin(), outcomes.cend(),
                                               [](const RuleCaptureOutcome &outcome) { return outcome.moveTarget.has_value(); });
    // The plan's records replace the store's in one step; the files a run
    // moves follow later, from their own thread, and re-key and mark them then. While
    // the store loads (which makes each change again on the records read),
    // they are made one by one inside the batch below.
    const bool replaceRecords = records.has_value();
    if (replaceRecords && !outcomes.empty()) {
        // Columns prepared with the plan are taken before the store tells
        // its observers, who read them at once: only the records edited
        // meanwhile are then patched in.
        if (plan.columns && columns_)
            columns_->adoptMetadataColumns(snapshot->library, snapshot->desktop, std::move(*plan.columns),
                                           plan.entries);
        metadata_->setEntries(*records);
        metadata_->scheduleSave();
    }

    // The run's matches, for its report; of them, the captures marked now
    // (a move rule's marks wait for the file to move).
    std::vector<int> counts(rules.size(), 0);
    std::vector<qint64> marked(rules.size(), 0);
    organise([&] {
        if (!replaceRecords) {
            for (const RuleCaptureOutcome &outcome : std::as_const(outcomes)) {
                const RuleRecordChange change = ruleRecordChange(outcome, rules, snapshot->canMove);
                metadata_->applyRuleOutcome(change.tags, change.favourite, change.marks,
                                            snapshot->capture(outcome.row).id);
            }
        }

        PendingMemberships memberships;
        for (const RuleCaptureOutcome &outcome : std::as_const(outcomes)) {
            const Capture &capture = snapshot->capture(outcome.row);
            for (const std::size_t index : outcome.matched) {
                const CaptureRuleAction &action = rules[index].rule.action;
                if (action.kind() == ActionKind::addToCollection)
                    memberships.add(action.collectionID(), capture);
                counts[index] += 1;
                if (!waitsForMove(outcome, rules[index], snapshot->canMove))
                    marked[index] += 1;
            }
        }
        // Memberships must exist before they can follow the files.
        memberships.flush(*collectionStore_);
    });

    // The files move on a thread of their own, in list order, noted in the
    // move journal first; the window goes on meanwhile, and each capture is
    // listed where it went once they are done.
    if (moves) {
        RuleMoves moving;
        std::vector<std::pair<qsizetype, QString>> chosen; // the snapshot's row, its project
        const qsizetype moveCount = std::count_if(outcomes.cbegin(), outcomes.cend(), [](const RuleCaptureOutcome &outcome) {
            return outcome.moveTarget.has_value();
        });
        chosen.reserve(size_t(moveCount));
        moving.projects.reserve(moveCount);
        moving.marks.reserve(moveCount);
        for (const RuleCaptureOutcome &outcome : std::as_const(outcomes)) {
            if (!outcome.moveTarget)
                continue;
            chosen.emplace_back(outcome.row, *outcome.moveTarget);
            moving.projects.append(*outcome.moveTarget);
            moving.marks.append(ruleRecordChange(outcome, rules, snapshot->canMove).marksOnceMoved);
        }
        // The captures are copied into the work on its own thread, which
        // lets go of the snapshot there (shared by every copy of the call).
        struct Chosen {
            std::shared_ptr<const RuleRunSnapshot> snapshot;
            std::vector<std::pair<qsizetype, QString>> rows;
        };
        auto held = std::make_shared<Chosen>(Chosen{snapshot, std::move(chosen)});
        auto targets = [held, libraryFolder = rootURL_->toLocalFile(),
                        desktopFolder = desktopScopedURL_ ? desktopScopedURL_->toLocalFile() : QString()] {
            const std::shared_ptr<const RuleRunSnapshot> snapshot = std::exchange(held->snapshot, nullptr);
            const std::vector<std::pair<qsizetype, QString>> chosen = std::exchange(held->rows, {});
            QList<CaptureMoveWork::Target> made;
            if (!snapshot)
                return made;
            made.reserve(qsizetype(chosen.size()));
            const QDir root(libraryFolder);
            QHash<QString, QString> destinations; // project → its folder, worked out once
            for (const auto &[row, project] : chosen) {
                const Capture &capture = snapshot->capture(row);
                auto destination = destinations.constFind(project);
                if (destination == destinations.cend())
                    destination = destinations.insert(project, root.filePath(project));
                made.append({capture, sourceFolderOf(capture, libraryFolder, desktopFolder), *destination});
            }
            return made;
        };
        startRuleMoves(std::move(targets), int(moveCount), std::move(moving));
    }

    QHash<QUuid, int> result;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        if (counts[index] > 0)
            result.insert(rules[index].rule.id, counts[index]);
    }
    if (!result.isEmpty()) {
        track(AnalyticsEvent::rulesApplied(), int(outcomes.size()));

        std::vector<std::pair<QUuid, qint64>> markedNow;
        for (std::size_t index = 0; index < rules.size(); ++index) {
            if (marked[index] > 0)
                markedNow.emplace_back(rules[index].rule.id, marked[index]);
        }
        countRuleMarks(markedNow);
    }
    // Also after a run that matched nothing: the one after a stop may find
    // every capture done.
    if (replaceRecords)
        catchUpRuleCounts(rules, plan.markedRecords);
    return result;
}

void LibraryViewModel::catchUpRuleCounts(const std::vector<PreparedRule> &rules, const MarkedRecordCounts &marked)
{
    // Every mark is counted as it is made, and no count goes down when
    // marks go (cleared by the user, or with a capture's record): a count
    // below its marks was left short by a process that ended after the
    // marks were written and before the count was. It takes the missing
    // captures as a run's marks, so the rules file has them once the
    // records holding them are on disk. The marks and the counts compared
    // are the snapshot's, taken together; what changed since was counted
    // as it changed.
    if (marked.size() != rules.size())
        return;
    std::vector<std::pair<QUuid, qint64>> missing;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const CaptureRule &rule = rules[index].rule;
        // Caught up once per process: from then on each mark is counted as
        // it is made (a run planned alongside must not add the gap again).
        if (!marked.counts(index) || ruleCountsCaughtUp_.contains(rule.id))
            continue;
        ruleCountsCaughtUp_.insert(rule.id);
        if (rule.appliedCount < marked.count(index))
            missing.emplace_back(rule.id, marked.count(index) - rule.appliedCount);
    }
    if (!missing.empty())
        countRuleMarks(missing);
}

void LibraryViewModel::markRuleMoves(const QList<CaptureMoveWork::Result> &results, const RuleMoves &moves,
                                     bool marksTaken)
{
    // Each capture the work reached is marked: one it moved (its record,
    // when taken ahead, carries the marks already), and one it failed to
    // move, so that the rule does not try it again. The rest were never
    // reached and stay unmarked.
    QHash<QString, qint64> marked; // a rule's mark → the captures it marked
    metadata_->performBatch([&] {
        for (qsizetype index = 0; index < results.size() && index < moves.marks.size(); ++index) {
            const QStringList &marks = moves.marks.at(index);
            if (marks.isEmpty())
                continue;
            for (const QString &mark : marks)
                marked[mark] += 1;
            const CaptureMoveWork::Result &result = results.at(index);
            const QString id = result.error ? result.capture.id : Capture::standardizedPath(result.path);
            if (!marksTaken || id == result.capture.id)
                metadata_->appendAppliedRuleIDs(marks, id);
        }
    });
    std::vector<std::pair<QUuid, qint64>> counts;
    for (const CaptureRule &rule : ruleStore_->rules()) {
        if (const qint64 count = marked.value(uuidText(rule.id)); count > 0)
            counts.emplace_back(rule.id, count);
    }
    countRuleMarks(counts);
}

void LibraryViewModel::countRuleMarks(const std::vector<std::pair<QUuid, qint64>> &marked)
{
    // One change and one (debounced) save per rule, not per capture. A rule
    // deleted meanwhile is skipped.
    QHash<QUuid, qint64> counted;
    for (const auto &mark : marked) {
        const QUuid &id = mark.first;
        const qint64 count = mark.second;
        QList<CaptureRule> stored = ruleStore_->rules();
        const auto found =
            std::find_if(stored.begin(), stored.end(), [&id](const CaptureRule &rule) { return rule.id == id; });
        if (found == stored.end())
            continue;
        found->appliedCount += count;
        counted[id] += count;
        ruleStore_->setRules(stored);
        ruleStore_->scheduleSave();
    }
    // The marks counted are those of the store's present revision; until
    // they are on disk, the rules file leaves the counts out.
    ruleCountsAwaitingMarks_.add(counted, metadata_->revision());
    ruleCountsAwaitingMarks_.settle(*metadata_);
    ruleStore_->withholdCounts(ruleCountsAwaitingMarks_.withheld());
}

void LibraryViewModel::settleRuleCounts()
{
    if (!ruleCountsAwaitingMarks_.settle(*metadata_))
        return;
    ruleStore_->withholdCounts(ruleCountsAwaitingMarks_.withheld());
    // Written at once: a kill before this write leaves the counts short by
    // what the marks just written count.
    (void)ruleStore_->saveInBackground();
}

} // namespace glimora
