#pragma once

#include "foundation/date.h"
#include "model/capture.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace glimora {

// What a project's card and counts show of its captures.
struct ProjectSummary {
    int captureCount = 0;
    qint64 totalBytes = 0;
    std::optional<Date> lastUpdated;
    friend bool operator==(const ProjectSummary &, const ProjectSummary &) = default;
};

// Each project's summary and newest captures, worked out from one list of
// captures in one pass each. The model keeps them until its list changes;
// bulk work that replaces the list works them out beside it, off the GUI
// thread, from copied values only.
struct ProjectDigests {
    std::optional<QHash<QString, ProjectSummary>> summaries;
    // The newest captures of each project, newest first, and how many were
    // kept of each.
    std::optional<std::pair<int, QHash<QString, QList<Capture>>>> newest;

    static QHash<QString, ProjectSummary> summariesOf(const QList<Capture> &captures);
    // Ties keep the list's order.
    static QHash<QString, QList<Capture>> newestOf(const QList<Capture> &captures, int limit);
    // Both, with `newestLimit` as the model asked last.
    static ProjectDigests of(const QList<Capture> &captures, int newestLimit);
};

} // namespace glimora
