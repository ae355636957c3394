#pragma once

#include "library/marked_record_counts.h"
#include "library/metadata_columns.h"
#include "model/capture.h"
#include "model/capture_metadata.h"
#include "model/capture_rule.h"
#include "services/metadata_store.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace glimora {

class LibraryViewModel;

// One active rule made ready for a run.
struct PreparedRule {
    CaptureRule rule;
    QString idText;
    CaptureRuleCondition::Matcher matcher;
    // Whether the project or collection of its action exists; a rule whose
    // target is gone is not considered for any capture. Settled once, when
    // the run's inputs are taken.
    bool hasTarget = true;
    // The trimmed tag of addTag.
    QString tag;
    // Whether the run counts the records carrying its mark, for its count to
    // catch up with them: only its first run since the launch, since while
    // the process runs every mark is counted as it is made.
    bool countsMarks = false;
};

// Everything a rule run reads, taken on the GUI thread in one go. The lists
// and the records are implicitly shared, so taking them costs next to
// nothing, and a worker thread can work the run out from them while the GUI
// thread goes on.
struct RuleRunSnapshot {
    std::vector<PreparedRule> rules;
    QList<Capture> library;
    QList<Capture> desktop;
    MetadataStore::Entries entries;
    // A library folder is open: a chosen move will be made.
    bool canMove = false;

    qsizetype size() const { return library.size() + desktop.size(); }
    // Library captures first, then Desktop screenshots.
    const Capture &capture(qsizetype row) const
    {
        return row < library.size() ? library.at(row) : desktop.at(row - library.size());
    }
};

// What a run does to one capture: the rules that matched it, in rule order,
// and the project a move rule chose for it.
struct RuleCaptureOutcome {
    qsizetype row = 0; // in the snapshot's order
    std::vector<std::size_t> matched;
    std::optional<QString> moveTarget;
};

// A run worked out: what it does to each capture it acts on, in list order,
// and every record as it is afterwards (the snapshot's records, changed).
struct RuleRunPlan {
    std::vector<RuleCaptureOutcome> outcomes;
    MetadataStore::Entries entries;
    // The metadata columns of the snapshot's captures read from `entries`,
    // when worked out ahead with the plan (prepareRuleRunColumns): a run
    // that changes most records would else have the GUI thread build them
    // anew once they are in.
    std::optional<MetadataColumns> columns;
    // How many of the snapshot's records carry each rule's mark (of the
    // rules that count them).
    MarkedRecordCounts markedRecords;
};

// A run worked out before the call that applies it: a scan's worker works
// the rules out over the list it found, so that installing the list spares
// the GUI thread a pass over every capture. Applied when what it read still
// holds (ruleRunInputsHold), else worked out again.
struct PreparedRuleRun {
    std::shared_ptr<const RuleRunSnapshot> snapshot;
    RuleRunPlan plan;
};

// What a run reads, as the model has it now; `isProjectName` tells whether
// a move rule's project exists.
RuleRunSnapshot takeRuleRunSnapshot(const LibraryViewModel &model,
                                    const std::function<bool(const QString &)> &isProjectName);
// Whether a plan made from `then` still fits the model's `now`: the same
// lists, the same rules with the same targets, the same library folder.
// The records are not compared: an edit made meanwhile is reconciled when
// the plan's records are merged.
bool ruleRunInputsHold(const RuleRunSnapshot &then, const RuleRunSnapshot &now);

// Whether some record changed since `base` was taken from the store
// (shard by shard, so without comparing records).
bool recordsChangedSince(const MetadataStore::Entries &base, const MetadataStore::Entries &present);
// The records once a plan worked out from `base` is applied to `present`,
// which is `base` with the edits made since: the plan's records, except
// that each record changed since `base` is handed to `redo` with its
// present form, and what `redo` gives is kept. An edit made meanwhile is
// never lost; `redo` works the capture's outcome out again against it.
using RecordRedo = std::function<CaptureMetadata(const QString &id, const CaptureMetadata &present)>;
MetadataStore::Entries mergeRuleRunRecords(const MetadataStore::Entries &base, const MetadataStore::Entries &planned,
                                           const MetadataStore::Entries &present, const RecordRedo &redo);

// Whether a futureOnly rule counts the capture as new (always true for
// existingAndFuture): a capture dated exactly at the rule's start does.
bool ruleScopeIncludes(const CaptureRule &rule, const Capture &capture);

// Works the whole run out without changing anything outside the plan: safe
// on any thread. A file listed twice (the Desktop folder inside the library)
// is acted on once; when it is to be moved, its second listing is taken as
// gone.
RuleRunPlan planRuleRun(const RuleRunSnapshot &snapshot);

// Adds the metadata columns of the plan's records to the plan, for the
// lists as the snapshot holds them (the files a run moves are listed at
// their new places only once they have moved). Safe on any thread.
void prepareRuleRunColumns(RuleRunPlan &plan, const RuleRunSnapshot &snapshot);

// One capture's outcome against its record as it is now (null: no record);
// none when no rule matches it.
std::optional<RuleCaptureOutcome> planRuleCapture(const std::vector<PreparedRule> &rules, const Capture &capture,
                                                  qsizetype row, const CaptureMetadata *record);

// What an outcome does to the capture's record: the tags of its matched
// addTag rules, a favourite, and the marks of every matched rule, in rule
// order (MetadataStore::applyRuleOutcome makes the change). When its file
// is to move (`canMove` and a target), the marks of its move rules wait
// for the move: a capture carries them only once the move work reached it,
// so that a run stopped part-way, by a quit or a kill, leaves the captures
// it never reached unmarked for the next run.
struct RuleRecordChange {
    QStringList tags;
    bool favourite = false;
    QStringList marks;
    QStringList marksOnceMoved;
};
RuleRecordChange ruleRecordChange(const RuleCaptureOutcome &outcome, const std::vector<PreparedRule> &rules,
                                  bool canMove);
// Whether `rule`, one of the outcome's matched rules, marks (and counts) the
// capture only once its file moved.
bool waitsForMove(const RuleCaptureOutcome &outcome, const PreparedRule &rule, bool canMove);

// The record once the outcome is applied (the marks waiting for a move left out).
CaptureMetadata recordAfterRuleOutcome(const CaptureMetadata &record, const RuleCaptureOutcome &outcome,
                                       const std::vector<PreparedRule> &rules, bool canMove);

} // namespace glimora
