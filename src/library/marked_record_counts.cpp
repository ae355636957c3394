/*
 * Tallies, by rule position, the records marked with that rule. The constructor maps each ID to
 * its position, then passes the records one by one to add(), which raises the counts.
 */
#include "library/marked_record_counts.h"

#include <QVarLengthArray>
#include <algorithm>

namespace glimora {

MarkedRecordCounts::MarkedRecordCounts(const QStringList &ruleIDs, const MetadataStore::Entries &entries)
    : ruleIDs_(ruleIDs)
    , counts_(std::size_t(ruleIDs.size()), 0)
{
    for (qsizetype index = 0; index < ruleIDs.size(); ++index) {
        if (!ruleIDs.at(index).isEmpty())
            indexOfID_.insert(ruleIDs.at(index), std::size_t(index));
    }
    // The counts keep their size and their zeros.
    if (indexOfID_.isEmpty())
        return;
    for (const CaptureMetadata &record : entries)
        add(record);
}

void MarkedRecordCounts::add(const CaptureMetadata &record)
{
    // Marks are appended in rule order: the rule after the last one found
    // is tried before the lookup.
    QVarLengthArray<std::size_t, 16> found;
    std::size_t next = 0;
    for (const QString &mark : record.appliedRuleIDs) {
        std::size_t index = next;
        // With rules A, B, C and marks A, C, A matches at 0; C differs from B at 1, so the lookup
        // gives 2.
        if (next >= std::size_t(ruleIDs_.size()) || ruleIDs_.at(qsizetype(next)) != mark) {
            const auto known = indexOfID_.constFind(mark);
            // An unknown mark leaves `next` alone, so the following mark is tried against the same
            // rule.
            if (known == indexOfID_.cend())
                continue;
            index = *known;
        }
        next = index + 1;
        if (std::find(found.cbegin(), found.cend(), index) != found.cend())
            continue;
        found.append(index);
        counts_[index] += 1;
    }
}

} // namespace glimora
