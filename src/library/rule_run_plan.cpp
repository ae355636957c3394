// Working a rule run out: which active rules each capture satisfies that
// have not acted on it yet, what each matched rule does to it and the
// records afterwards. Nothing here changes the model or a store, so the work
// can run on a worker thread over a snapshot; the model applies the plan.
//
// After each unchanged rescan a run goes over tens of thousands of captures
// that every rule has already marked, so the per-capture work before the
// first unmarked rule is kept to a lookup and a few text comparisons.

#include "library/rule_run_plan.h"

#include "library/capture_source_host.h"
#include "library/library_view_model.h"
#include "model/capture_date.h"
#include "model/collection.h"
#include "services/collection_store.h"
#include "services/rule_outcome_record.h"
#include "services/rule_store.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace glimora {

namespace {

using ActionKind = CaptureRuleAction::Kind;

// Exact equality of two texts as a plain memory comparison: marks are
// compared hundreds of thousands of times per run, and QString's own
// comparison costs several times more.
bool sameText(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    // A UUID text: 72 bytes, compared in nine words without a call.
    constexpr qsizetype uuidLength = 36;
    if (a.size() == uuidLength) {
        std::uint64_t difference = 0;
#pragma GCC unroll 9
        for (std::size_t word = 0; word < uuidLength * sizeof(QChar) / sizeof(std::uint64_t); ++word) {
            std::uint64_t x;
            std::uint64_t y;
            std::memcpy(&x, reinterpret_cast<const char *>(a.constData()) + word * sizeof x, sizeof x);
            std::memcpy(&y, reinterpret_cast<const char *>(b.constData()) + word * sizeof y, sizeof y);
            difference |= x ^ y;
        }
        return difference == 0;
    }
    return std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0;
}

// Which of the run's rules have already marked each capture of the snapshot.
// All marks are read in one pass before anything changes: the metadata
// lookups of consecutive captures are independent, so their memory fetches
// overlap, which matters when every rule has marked every capture (the run
// after each unchanged rescan). The run writes only the records of captures
// it has done, so a row's marks can only have changed when its capture was
// met before in this run (a file listed both in the library and on the
// Desktop, when the Desktop folder is the library folder): such a row is
// read again at its turn with `reread`.
class AppliedMarks {
public:
    AppliedMarks(const std::vector<PreparedRule> &rules, const MetadataStore::Entries &entries,
                 std::initializer_list<const QList<Capture> *> lists)
        : rules_(rules)
        , ruleCount_(rules.size())
    {
        for (std::size_t index = 0; index < rules.size(); ++index)
            indexOfText_.insert(rules[index].idText, index);

        qsizetype captureCount = 0;
        for (const QList<Capture> *list : lists)
            captureCount += list->size();
        applied_.assign(std::size_t(captureCount) * ruleCount_, false);
        hasOpenRules_.assign(std::size_t(captureCount), true);

        // The lookups first, in a loop of their own, so that the processor
        // keeps many of them in flight at once; the lists stay untouched
        // until the loop below.
        std::vector<std::pair<const QString *, qsizetype>> marksOfRow;
        marksOfRow.reserve(std::size_t(captureCount));
        for (const QList<Capture> *list : lists) {
            for (const Capture &capture : *list) {
                const auto record = entries.constFind(capture.id);
                if (record == entries.cend())
                    marksOfRow.emplace_back(nullptr, 0);
                else
                    marksOfRow.emplace_back(record->appliedRuleIDs.constData(), record->appliedRuleIDs.size());
            }
        }
        for (std::size_t row = 0; row < marksOfRow.size(); ++row) {
            const auto [marks, count] = marksOfRow[row];
            read(row, marks, marks + count);
        }
    }

    // Reads the row's marks again from the capture's record as it is now.
    void reread(std::size_t row, const MetadataStore::Entries &entries, const QString &id)
    {
        std::fill_n(applied_.begin() + std::ptrdiff_t(row * ruleCount_), ruleCount_, false);
        const auto record = entries.constFind(id);
        if (record == entries.cend())
            read(row, nullptr, nullptr);
        else
            read(row, record->appliedRuleIDs.constData(),
                 record->appliedRuleIDs.constData() + record->appliedRuleIDs.size());
    }

    bool contains(std::size_t capture, std::size_t rule) const { return applied_[capture * ruleCount_ + rule]; }
    // Whether some rule has not marked the capture.
    bool hasOpenRules(std::size_t capture) const { return hasOpenRules_[capture]; }

private:
    // Marks are appended in rule order, so the rule after the last one found
    // is tried first and the table serves marks in another order.
    void read(std::size_t row, const QString *marks, const QString *marksEnd)
    {
        const std::vector<PreparedRule> &rules = rules_;
        const std::size_t first = row * ruleCount_;
        std::size_t found = 0;
        std::size_t next = 0;
        for (; marks != marksEnd; ++marks) {
            const QString &mark = *marks;
            std::size_t index = next;
            if (next >= ruleCount_ || !sameText(rules[next].idText, mark)) {
                const auto known = indexOfText_.constFind(mark);
                if (known == indexOfText_.cend())
                    continue;
                index = *known;
            }
            if (!applied_[first + index]) {
                applied_[first + index] = true;
                found += 1;
            }
            next = index + 1;
        }
        hasOpenRules_[row] = found < ruleCount_;
    }

    const std::vector<PreparedRule> &rules_;
    QHash<QString, std::size_t> indexOfText_;
    std::size_t ruleCount_;
    std::vector<bool> applied_;
    std::vector<bool> hasOpenRules_;
};

// The matched rules of one capture and the move they choose; `isApplied`
// tells whether a rule (by index) has already marked the capture.
template <typename IsApplied>
std::optional<RuleCaptureOutcome> matchCapture(const std::vector<PreparedRule> &rules, const Capture &capture,
                                               qsizetype row, const CaptureMetadata *record, IsApplied isApplied)
{
    // Worked out once per capture, and only for a rule that reads it.
    std::optional<std::optional<QString>> host;
    RuleCaptureOutcome outcome;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const PreparedRule &prepared = rules[index];
        if (isApplied(index) || !ruleScopeIncludes(prepared.rule, capture) || !prepared.hasTarget)
            continue;
        if (prepared.matcher.needsHost() && !host)
            host = captureSourceHost(capture, record ? record->sourceURL : QString());
        static const std::optional<QString> noHost;
        if (!prepared.matcher.matches(capture, host ? *host : noHost))
            continue;
        outcome.matched.push_back(index);
    }
    if (outcome.matched.empty())
        return std::nullopt;
    outcome.row = row;
    for (const std::size_t index : outcome.matched) {
        const CaptureRuleAction &action = rules[index].rule.action;
        // The first move that would change something wins.
        if (action.kind() == ActionKind::moveToProject && !outcome.moveTarget && capture.projectName != action.text())
            outcome.moveTarget = action.text();
    }
    return outcome;
}

} // namespace

RuleRunSnapshot takeRuleRunSnapshot(const LibraryViewModel &model,
                                    const std::function<bool(const QString &)> &isProjectName)
{
    RuleRunSnapshot snapshot;
    const QList<CaptureRule> activeRules = model.ruleStore().activeRules();
    // Records still loading cannot tell how many carry a mark.
    const bool recordsIn = !model.metadata().isLoading();
    snapshot.rules.reserve(std::size_t(activeRules.size()));
    for (const CaptureRule &rule : activeRules) {
        PreparedRule prepared{rule, uuidText(rule.id), CaptureRuleCondition::Matcher(rule.condition), true, {},
                              recordsIn && !model.ruleCountCaughtUp(rule.id)};
        switch (rule.action.kind()) {
        case ActionKind::moveToProject:
            prepared.hasTarget = isProjectName(rule.action.text());
            break;
        case ActionKind::addToCollection:
            prepared.hasTarget = model.collectionStore().collectionWithID(rule.action.collectionID()).has_value();
            break;
        case ActionKind::addTag:
            prepared.tag = rule.action.text().trimmed();
            break;
        case ActionKind::favourite:
            break;
        }
        snapshot.rules.push_back(std::move(prepared));
    }
    // Shared, not copied: files the run moves do not change what it walks.
    snapshot.library = model.captures();
    snapshot.desktop = model.desktopCaptures();
    snapshot.entries = model.metadata().entries();
    snapshot.canMove = model.rootURL().has_value();
    return snapshot;
}

bool ruleRunInputsHold(const RuleRunSnapshot &then, const RuleRunSnapshot &now)
{
    const auto sameList = [](const QList<Capture> &a, const QList<Capture> &b) {
        return a.isSharedWith(b) && a.size() == b.size();
    };
    if (!sameList(then.library, now.library) || !sameList(then.desktop, now.desktop) || then.canMove != now.canMove
        || then.rules.size() != now.rules.size())
        return false;
    for (std::size_t index = 0; index < now.rules.size(); ++index) {
        const PreparedRule &a = then.rules[index];
        const PreparedRule &b = now.rules[index];
        if (a.rule.id != b.rule.id || !(a.rule.condition == b.rule.condition) || !(a.rule.action == b.rule.action)
            || a.rule.scope != b.rule.scope || !(a.rule.activeFrom == b.rule.activeFrom) || a.hasTarget != b.hasTarget)
            return false;
    }
    return true;
}

namespace {

// The keys whose records differ between two versions of one shard.
template <typename Shard>
QStringList differingKeys(const Shard &a, const Shard &b)
{
    QStringList keys;
    for (auto record = a.cbegin(); record != a.cend(); ++record) {
        const auto other = b.constFind(record.key());
        if (other == b.cend() || !(other.value() == record.value()))
            keys.append(record.key());
    }
    for (auto record = b.cbegin(); record != b.cend(); ++record) {
        if (!a.contains(record.key()))
            keys.append(record.key());
    }
    return keys;
}

} // namespace

bool recordsChangedSince(const MetadataStore::Entries &base, const MetadataStore::Entries &present)
{
    for (int shard = 0; shard < MetadataStore::Entries::shardCount; ++shard) {
        if (!present.shard(shard).isSharedWith(base.shard(shard)))
            return true;
    }
    return false;
}

MetadataStore::Entries mergeRuleRunRecords(const MetadataStore::Entries &base, const MetadataStore::Entries &planned,
                                           const MetadataStore::Entries &present, const RecordRedo &redo)
{
    MetadataStore::Entries merged = planned;
    static const CaptureMetadata none;
    for (int shard = 0; shard < MetadataStore::Entries::shardCount; ++shard) {
        const auto &now = present.shard(shard);
        // A shard nobody changed meanwhile is the plan's as it is.
        if (now.isSharedWith(base.shard(shard)))
            continue;
        for (const QString &id : differingKeys(now, base.shard(shard))) {
            CaptureMetadata record = redo(id, now.value(id, none));
            if (record.isDefault())
                merged.remove(id);
            else
                merged.insert(id, record);
        }
    }
    return merged;
}

bool ruleScopeIncludes(const CaptureRule &rule, const Capture &capture)
{
    return rule.scope != CaptureRule::Scope::futureOnly || !(captureDate(capture) < rule.activeFrom);
}

RuleRunPlan planRuleRun(const RuleRunSnapshot &snapshot)
{
    RuleRunPlan plan;
    plan.entries = snapshot.entries;
    const std::vector<PreparedRule> &rules = snapshot.rules;
    if (rules.empty())
        return plan;
    AppliedMarks applied(rules, snapshot.entries, {&snapshot.library, &snapshot.desktop});
    // The captures acted on so far, and whether each one's file is to be
    // moved: one file can be listed twice, and is acted on once.
    QHash<QString, bool> actedOn;

    std::size_t row = 0;
    for (const QList<Capture> *list : {&snapshot.library, &snapshot.desktop}) {
        for (const Capture &capture : *list) {
            const std::size_t captureRow = row++;
            if (!applied.hasOpenRules(captureRow))
                continue;
            if (!actedOn.isEmpty()) {
                const auto earlier = actedOn.constFind(capture.id);
                if (earlier != actedOn.cend()) {
                    // Its file leaves this path in this run: nothing is
                    // there to act on.
                    if (*earlier)
                        continue;
                    applied.reread(captureRow, plan.entries, capture.id);
                    if (!applied.hasOpenRules(captureRow))
                        continue;
                }
            }

            const auto found = plan.entries.constFind(capture.id);
            const CaptureMetadata *record = found == plan.entries.cend() ? nullptr : &*found;
            std::optional<RuleCaptureOutcome> outcome =
                matchCapture(rules, capture, qsizetype(captureRow), record,
                             [&](std::size_t index) { return applied.contains(captureRow, index); });
            if (!outcome)
                continue;

            static const CaptureMetadata none;
            // A capture only a move acts on keeps its record until the move
            // marks it (and a capture without one gets none yet).
            CaptureMetadata after = recordAfterRuleOutcome(record ? *record : none, *outcome, rules, snapshot.canMove);
            if (record ? !(after == *record) : !after.isDefault())
                plan.entries.emplace(capture.id, std::move(after));
            // Sized once, for a first run that acts on most captures.
            if (actedOn.isEmpty())
                actedOn.reserve(snapshot.size() - qsizetype(captureRow));
            actedOn.insert(capture.id, outcome->moveTarget && snapshot.canMove);
            plan.outcomes.push_back(std::move(*outcome));
        }
    }
    // The records as the snapshot took them, with the rules' counts of the
    // same moment: what this run marks is counted as it is made. An empty
    // id leaves a rule uncounted; with none to count, no record is read.
    QStringList ruleIDs;
    ruleIDs.reserve(qsizetype(rules.size()));
    for (const PreparedRule &rule : rules)
        ruleIDs.append(rule.countsMarks ? rule.idText : QString());
    plan.markedRecords = MarkedRecordCounts(ruleIDs, snapshot.entries);
    return plan;
}

void prepareRuleRunColumns(RuleRunPlan &plan, const RuleRunSnapshot &snapshot)
{
    // Also for a run that moves files: its records are taken at once, and
    // the files follow later.
    if (plan.outcomes.empty())
        return;
    // In the columns' order: library captures, then Desktop screenshots.
    std::vector<const Capture *> captures;
    captures.reserve(std::size_t(snapshot.size()));
    for (const QList<Capture> *list : {&snapshot.library, &snapshot.desktop}) {
        for (const Capture &capture : *list)
            captures.push_back(&capture);
    }
    plan.columns.emplace();
    plan.columns->extend(captures, plan.entries);
}

std::optional<RuleCaptureOutcome> planRuleCapture(const std::vector<PreparedRule> &rules, const Capture &capture,
                                                  qsizetype row, const CaptureMetadata *record)
{
    const auto isApplied = [&](std::size_t index) {
        return record && record->appliedRuleIDs.contains(rules[index].idText);
    };
    return matchCapture(rules, capture, row, record, isApplied);
}

bool waitsForMove(const RuleCaptureOutcome &outcome, const PreparedRule &rule, bool canMove)
{
    return canMove && outcome.moveTarget && rule.rule.action.kind() == ActionKind::moveToProject;
}

RuleRecordChange ruleRecordChange(const RuleCaptureOutcome &outcome, const std::vector<PreparedRule> &rules,
                                  bool canMove)
{
    RuleRecordChange change;
    change.marks.reserve(qsizetype(outcome.matched.size()));
    for (const std::size_t index : outcome.matched) {
        const PreparedRule &prepared = rules[index];
        if (waitsForMove(outcome, prepared, canMove)) {
            change.marksOnceMoved.append(prepared.idText);
            continue;
        }
        switch (prepared.rule.action.kind()) {
        case ActionKind::addTag:
            if (!prepared.tag.isEmpty())
                change.tags.append(prepared.tag);
            break;
        case ActionKind::favourite:
            change.favourite = true;
            break;
        case ActionKind::moveToProject:
        case ActionKind::addToCollection:
            break;
        }
        change.marks.append(prepared.idText);
    }
    return change;
}

CaptureMetadata recordAfterRuleOutcome(const CaptureMetadata &record, const RuleCaptureOutcome &outcome,
                                       const std::vector<PreparedRule> &rules, bool canMove)
{
    const RuleRecordChange change = ruleRecordChange(outcome, rules, canMove);
    CaptureMetadata after = record;
    applyRuleOutcomeToRecord(after, change.tags, change.favourite, change.marks);
    return after;
}

} // namespace glimora
