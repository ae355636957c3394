/*
 * Groups a flat capture list by project: running totals in one pass, the newest few captures in
 * another. Captures without a project name are left out of both, so a project with no captures has
 * no entry rather than a zero one.
 */
#include "library/project_digests.h"

#include "model/capture_date.h"

#include <vector>

namespace glimora {

QHash<QString, ProjectSummary> ProjectDigests::summariesOf(const QList<Capture> &captures)
{
    QHash<QString, ProjectSummary> summaries;
    for (const Capture &capture : captures) {
        if (!capture.projectName)
            continue;
        ProjectSummary &summary = summaries[*capture.projectName];
        summary.captureCount += 1;
        summary.totalBytes += capture.fileSize;
        // Follows modifiedAt, whereas newestOf orders by captureDate.
        if (!summary.lastUpdated || *summary.lastUpdated < capture.modifiedAt)
            summary.lastUpdated = capture.modifiedAt;
    }
    return summaries;
}

QHash<QString, QList<Capture>> ProjectDigests::newestOf(const QList<Capture> &captures, int limit)
{
    // One pass for every project, keeping each one's newest few in order by
    // their places in the list; only those few are copied at the end.
    struct Newest {
        Date date;
        qsizetype row;
    };
    QHash<QString, std::vector<Newest>> rows;
    for (qsizetype row = 0; row < captures.size(); ++row) {
        const Capture &capture = captures[row];
        if (!capture.projectName)
            continue;
        std::vector<Newest> &kept = rows[*capture.projectName];
        const Date date = captureDate(capture);
        auto at = kept.end();
        // Steps back only past strictly older dates, so ties keep list order: with limit 2, dates
        // 5, 7, 7 give [5], then [7, 5], then both 7s in list order, the 5 dropped.
        while (at != kept.begin() && std::prev(at)->date < date)
            --at;
        // Not among the newest `limit`. A limit of zero or less stops every capture here, leaving
        // the project an empty list.
        if (at - kept.begin() >= limit)
            continue;
        kept.insert(at, Newest{date, row});
        if (qsizetype(kept.size()) > limit)
            kept.pop_back();
    }
    QHash<QString, QList<Capture>> newest;
    newest.reserve(rows.size());
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        QList<Capture> &kept = newest[it.key()];
        for (const Newest &entry : it.value())
            kept.append(captures[entry.row]);
    }
    return newest;
}

ProjectDigests ProjectDigests::of(const QList<Capture> &captures, int newestLimit)
{
    return {summariesOf(captures), std::make_pair(newestLimit, newestOf(captures, newestLimit))};
}

} // namespace glimora
