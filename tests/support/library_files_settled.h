#pragma once

#include "library/library_view_model.h"

#include <QDir>
#include <QDirIterator>
#include <QStringList>
#include <algorithm>

namespace glimora::test {

// The capture files in the library, relative to it, sorted.
inline QStringList captureFilesIn(const QString &library)
{
    QStringList files;
    QDirIterator it(library, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(library).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// No file work, scan or rule run is under way: a rule is worked out in the
// background and reports when it has landed.
inline bool isQuiet(const LibraryViewModel &model)
{
    const bool applyingRule =
        std::any_of(model.ruleActivity().cbegin(), model.ruleActivity().cend(), [](const auto &activity) {
            return activity.kind() != LibraryViewModel::RuleActivity::Case::finished;
        });
    return !model.captureMoveProgress() && !model.projectDeletionProgress() && !model.isScanning() && !applyingRule;
}

} // namespace glimora::test
