/*
 * Keeps one entry for each failing file path and builds the messages from those entries. A first
 * failure adds an entry and yields text, a repeat only refreshes the reason, and a successful save
 * drops the entry so that the next failure is news again.
 */
#include "library/store_save_failures.h"

#include "foundation/localization.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace glimora {

namespace {

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

std::optional<QString> StoreSaveFailures::noteFailure(const QString &filePath, const QString &reason)
{
    // Paths are compared as text, so a store must pass the same spelling to noteFailure and
    // noteSaved.
    const auto known = std::find_if(failing_.begin(), failing_.end(),
                                    [&](const Failure &failure) { return failure.filePath == filePath; });
    if (known != failing_.end()) {
        known->reason = reason;
        return std::nullopt;
    }
    failing_.append({filePath, reason});
    return failureText(failing_.last());
}

void StoreSaveFailures::noteSaved(const QString &filePath)
{
    failing_.removeIf([&](const Failure &failure) { return failure.filePath == filePath; });
}

QString StoreSaveFailures::failureText(const Failure &failure)
{
    // The reason is the system's own text, shown as it is (like file errors).
    return localize(QStringLiteral("Your changes could not be saved to “%@”: %@"), {fileName(failure.filePath), failure.reason})
           + QStringLiteral("\n\n")
           + localize(QStringLiteral("They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit."));
}

QString StoreSaveFailures::quitText(const QList<Failure> &failures)
{
    if (failures.isEmpty())
        return {};
    // One paragraph for each file and a closing one: two failures give three paragraphs with blank
    // lines between them.
    QStringList paragraphs;
    for (const Failure &failure : failures) {
        paragraphs.append(localize(QStringLiteral("Your latest changes could not be saved to “%@” before quitting: %@"),
                                   {fileName(failure.filePath), failure.reason}));
    }
    paragraphs.append(localize(QStringLiteral("The changes that could not be saved are lost.")));
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace glimora
