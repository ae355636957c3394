#pragma once

#include <QHash>
#include <QUuid>
#include <QtGlobal>
#include <vector>

namespace glimora {

class MetadataStore;

// Counts a rule run added to its rules' appliedCount while the marks of the
// captures they count are not on disk yet. The marks (in the metadata
// store) and the counts (in the rule store) are written by two stores at
// two moments; the rules file leaves these counts out until the marks are
// written (RuleStore::withholdCounts). Whatever ends the process, the file
// then never counts a capture whose mark is not on disk, which the next run
// would act on and count again: a kill between the two writes leaves the
// count short by what the last run marked, never doubled, and the rule's
// next run raises it to its marks (LibraryViewModel::catchUpRuleCounts).
class RuleCountsAwaitingMarks {
public:
    // `counts` (rule → captures) were added with the marks of the metadata
    // store's `revision`.
    void add(const QHash<QUuid, qint64> &counts, quint64 revision);
    // Lets go of the counts whose marks `metadata` has written; whether any went.
    bool settle(const MetadataStore &metadata);
    // The counts still waiting, per rule.
    QHash<QUuid, qint64> withheld() const;

private:
    struct Waiting {
        quint64 revision = 0;
        QHash<QUuid, qint64> counts;
    };
    std::vector<Waiting> waiting_;
};

} // namespace glimora
