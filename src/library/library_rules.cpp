// The rule engine: runs the user's auto-organise rules over every capture the
// model knows (library captures, then Desktop screenshots) and carries out
// the actions of the rules each capture satisfies. A rule acts on a capture
// at most once: the capture's metadata remembers the rules that matched it.
//
// The run is one synchronous stretch on the GUI thread, and one organising
// batch: observers hear once however many captures it changes. After each
// unchanged rescan it runs over tens of thousands of captures that every
// rule has already marked, so the per-capture work before the first unmarked
// rule is kept to a lookup and a few text comparisons.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "library/file_operation_attempt.h"
#include "model/capture_date.h"
#include "model/collection.h"
#include "services/collection_store.h"
#include "services/file_operations.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "statistics/analytics.h"

#include <QDir>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace glimora {

namespace {

using ActionKind = CaptureRuleAction::Kind;

// One active rule made ready for a run.
struct PreparedRule {
    CaptureRule rule;
    QString idText;
    CaptureRuleCondition::Matcher matcher;
    // Whether the project or collection of its action exists; a rule whose
    // target is gone is not considered for any capture. Neither can change
    // during the run, so it is settled once.
    bool hasTarget = true;
    // The trimmed tag of addTag.
    QString tag;
};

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
    // A capture dated exactly at the rule's start counts as new.
    return rule.scope != CaptureRule::Scope::futureOnly || !(captureDate(capture) < rule.activeFrom);
}

bool LibraryViewModel::moveCaptureByRule(const Capture &capture, const QString &projectName)
{
    const QString destination = QDir(rootURL_->toLocalFile()).filePath(projectName);
    const FileOperationAttempt moved
        = attemptFileOperation([&] {
              return FileOperations::move(capture.url.toLocalFile(), destination, rootURL_->toLocalFile(),
                                          sourceFolderOf(capture, rootURL_, desktopScopedURL_));
          });
    if (!moved.succeeded()) {
        // The run goes on; a later failure's text replaces this one.
        track(AnalyticsEvent::errorShown(AnalyticsError::rules(AnalyticsErrorRulesCode::ruleFailed)));
        setErrorMessage(localize(QStringLiteral("“%@” could not be moved to “%@”: %@"),
                                 {capture.filename, projectName, *moved.error}));
        return false;
    }
    relocateCapture(capture, QUrl::fromLocalFile(moved.path));
    return true;
}

QHash<QUuid, int> LibraryViewModel::applyRules()
{
    // The lists still show captures at the paths they are leaving while a
    // project deletion or a move runs; the rescan that follows runs the rules.
    if (areFilesMoving())
        return {};
    const QList<CaptureRule> activeRules = ruleStore_->activeRules();
    if (activeRules.isEmpty())
        return {};

    std::vector<PreparedRule> rules;
    rules.reserve(std::size_t(activeRules.size()));
    for (const CaptureRule &rule : activeRules) {
        PreparedRule prepared{rule, uuidText(rule.id), CaptureRuleCondition::Matcher(rule.condition), true, {}};
        switch (rule.action.kind()) {
        case ActionKind::moveToProject:
            prepared.hasTarget = isKnownProjectName(rule.action.text());
            break;
        case ActionKind::addToCollection:
            prepared.hasTarget = collectionStore_->collectionWithID(rule.action.collectionID()).has_value();
            break;
        case ActionKind::addTag:
            prepared.tag = rule.action.text().trimmed();
            break;
        case ActionKind::favourite:
            break;
        }
        rules.push_back(std::move(prepared));
    }

    // One snapshot (shared, not copied): files the run moves do not change
    // what it walks.
    const QList<Capture> libraryCaptures = captures_;
    const QList<Capture> desktopCaptures = desktopCaptures_;
    std::vector<int> counts(rules.size(), 0);
    int matchedCaptures = 0;
    bool movedAny = false;
    AppliedMarks applied(rules, metadata_->entries(), {&libraryCaptures, &desktopCaptures});
    PendingMemberships memberships;
    std::vector<std::size_t> matched;
    matched.reserve(rules.size());
    // The captures acted on so far, and whether the run moved each one's
    // file: one file can be listed twice, and is acted on once.
    QHash<QString, bool> actedOn;

    static const std::optional<QString> noHost;

    organise([&] {
        std::size_t row = 0;
        for (const QList<Capture> *list : {&libraryCaptures, &desktopCaptures}) {
            for (const Capture &capture : *list) {
                const std::size_t captureRow = row++;
                if (!applied.hasOpenRules(captureRow))
                    continue;
                if (!actedOn.isEmpty()) {
                    const auto earlier = actedOn.constFind(capture.id);
                    if (earlier != actedOn.cend()) {
                        // Its file left this path in this run: nothing is
                        // there to act on.
                        if (*earlier)
                            continue;
                        applied.reread(captureRow, metadata_->entries(), capture.id);
                        if (!applied.hasOpenRules(captureRow))
                            continue;
                    }
                }

                // Worked out once per capture, and only for a rule that reads it.
                std::optional<std::optional<QString>> host;
                matched.clear();
                for (std::size_t index = 0; index < rules.size(); ++index) {
                    const PreparedRule &prepared = rules[index];
                    if (applied.contains(captureRow, index) || !isInRuleScope(prepared.rule, capture)
                        || !prepared.hasTarget)
                        continue;
                    if (prepared.matcher.needsHost() && !host)
                        host = sourceHost(capture);
                    if (!prepared.matcher.matches(capture, host ? *host : noHost))
                        continue;
                    matched.push_back(index);
                }
                if (matched.empty())
                    continue;

                matchedCaptures += 1;
                std::optional<QString> moveTarget;
                bool moveChosen = false;
                QStringList marks;
                marks.reserve(qsizetype(matched.size()));
                QStringList tags;
                bool favourite = false;
                for (const std::size_t index : matched) {
                    const PreparedRule &prepared = rules[index];
                    const CaptureRuleAction &action = prepared.rule.action;
                    switch (action.kind()) {
                    case ActionKind::moveToProject:
                        // The first move that would change something wins.
                        if (!moveChosen && capture.projectName != action.text()) {
                            moveTarget = action.text();
                            moveChosen = true;
                        }
                        break;
                    case ActionKind::addToCollection:
                        memberships.add(action.collectionID(), capture);
                        break;
                    case ActionKind::addTag:
                        if (!prepared.tag.isEmpty())
                            tags.append(prepared.tag);
                        break;
                    case ActionKind::favourite:
                        favourite = true;
                        break;
                    }
                    counts[index] += 1;
                    marks.append(prepared.idText);
                }
                // The tags, the favourite and the marks are one change of the
                // record. Marked before the move, so a failed move is not
                // tried again.
                metadata_->applyRuleOutcome(tags, favourite, marks, capture.id);
                // Sized once, for a first run that acts on most captures.
                if (actedOn.isEmpty())
                    actedOn.reserve(libraryCaptures.size() + desktopCaptures.size() - qsizetype(captureRow));
                actedOn.insert(capture.id, false);

                if (!moveTarget || !rootURL_)
                    continue;
                // Memberships must exist before they can follow the file.
                memberships.flush(*collectionStore_);
                const bool moved = moveCaptureByRule(capture, *moveTarget);
                actedOn.insert(capture.id, moved);
                movedAny = moved || movedAny;
            }
        }
        memberships.flush(*collectionStore_);
    });

    QHash<QUuid, int> result;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        if (counts[index] > 0)
            result.insert(rules[index].rule.id, counts[index]);
    }
    if (result.isEmpty())
        return result;

    track(AnalyticsEvent::rulesApplied(), matchedCaptures);

    // One change and one (debounced) save per rule, not per capture. A rule
    // deleted meanwhile is skipped.
    for (std::size_t index = 0; index < rules.size(); ++index) {
        if (counts[index] == 0)
            continue;
        QList<CaptureRule> stored = ruleStore_->rules();
        const auto found = std::find_if(stored.begin(), stored.end(),
                                        [&](const CaptureRule &rule) { return rule.id == rules[index].rule.id; });
        if (found == stored.end())
            continue;
        found->appliedCount += counts[index];
        ruleStore_->setRules(stored);
        ruleStore_->scheduleSave();
    }

    if (movedAny) {
        rescanLibrary(ScanTrigger::manual);
        if (desktopConnection_.isConnected())
            syncDesktop(/*manual=*/true, /*announce=*/false);
    }
    return result;
}

} // namespace glimora
