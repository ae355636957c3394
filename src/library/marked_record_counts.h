#pragma once

#include "model/capture_metadata.h"
#include "services/metadata_store.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstddef>
#include <vector>

namespace glimora {

// How many records carry the mark of each rule of a run, in the run's rule
// order: what a rule's appliedCount catches up to when it fell short. The
// marks and the counts are written by two stores at two moments, and a kill
// between the metadata's write and the rules' write leaves the rules file
// short of the marks on disk; only the rule's next run can tell. A record
// carrying a mark twice counts once. Counted over every record where the
// run is worked out, for the rules whose first run since the launch it is.
class MarkedRecordCounts {
public:
    MarkedRecordCounts() = default;
    // `ruleIDs` are the UUID texts of the run's rules, in its order; an
    // empty one is a rule not counted.
    MarkedRecordCounts(const QStringList &ruleIDs, const MetadataStore::Entries &entries);

    std::size_t size() const { return counts_.size(); }
    // Whether the rule's records were counted.
    bool counts(std::size_t rule) const { return !ruleIDs_.at(qsizetype(rule)).isEmpty(); }
    qint64 count(std::size_t rule) const { return counts_[rule]; }

private:
    void add(const CaptureMetadata &record);

    QStringList ruleIDs_;
    QHash<QString, std::size_t> indexOfID_;
    std::vector<qint64> counts_;
};

} // namespace glimora
