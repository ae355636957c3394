/*
 * Holds each batch of counts under its metadata revision until the store reports that revision
 * saved, and sums what is left per rule.
 */
#include "library/rule_counts_awaiting_marks.h"

#include "services/metadata_store.h"

#include <algorithm>

namespace glimora {

void RuleCountsAwaitingMarks::add(const QHash<QUuid, qint64> &counts, quint64 revision)
{
    if (!counts.isEmpty())
        waiting_.push_back({revision, counts});
}

bool RuleCountsAwaitingMarks::settle(const MetadataStore &metadata)
{
    const auto saved = std::remove_if(waiting_.begin(), waiting_.end(),
                                      [&](const Waiting &waiting) { return metadata.hasSaved(waiting.revision); });
    // Worked out before the erase, which invalidates `saved`.
    const bool settled = saved != waiting_.end();
    waiting_.erase(saved, waiting_.end());
    return settled;
}

QHash<QUuid, qint64> RuleCountsAwaitingMarks::withheld() const
{
    QHash<QUuid, qint64> total;
    for (const Waiting &waiting : waiting_) {
        // A rule waiting under two revisions, with 3 and 2, has 5 withheld.
        for (auto count = waiting.counts.cbegin(); count != waiting.counts.cend(); ++count)
            total[count.key()] += count.value();
    }
    return total;
}

} // namespace glimora
