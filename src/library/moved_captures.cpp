#include "library/moved_captures.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace glimora {

Capture capturePlacedAt(const Capture &listed, const QString &newID, const std::optional<QString> &libraryFolder)
{
    Capture placed = listed;
    placed.id = newID;
    placed.filename = QFileInfo(newID).fileName();
    if (!libraryFolder)
        return placed;
    // Within the library folder the first folder below it is the project,
    // as the scanner lists it; elsewhere (a Desktop rename) the rest stays.
    const QString &root = *libraryFolder;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!newID.startsWith(prefix))
        return placed;
    const QString relative = newID.mid(prefix.size());
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    placed.projectName = slash > 0 ? std::optional<QString>(relative.left(slash)) : std::nullopt;
    placed.source = CaptureSource::glimoraFolder;
    return placed;
}

std::optional<MovedCaptures> MovedCaptures::of(std::vector<Move> moves, QList<Capture> library, QList<Capture> desktop,
                                               QSet<QString> selection, std::optional<Entries> entries,
                                               const QString &libraryFolder)
{
    if (moves.empty())
        return std::nullopt;
    // Each file moved once, from a path none moved to.
    QHash<QString, qsizetype> moveFrom;
    QSet<QString> movedTo;
    moveFrom.reserve(qsizetype(moves.size()));
    movedTo.reserve(qsizetype(moves.size()));
    for (qsizetype index = 0; index < qsizetype(moves.size()); ++index) {
        const Move &move = moves[size_t(index)];
        if (move.from == move.to || moveFrom.contains(move.from) || movedTo.contains(move.to))
            return std::nullopt;
        moveFrom.insert(move.from, index);
        movedTo.insert(move.to);
    }
    for (const Move &move : moves) {
        if (moveFrom.contains(move.to))
            return std::nullopt;
    }
    // Each moved file listed once in the library list, as the file that
    // moved, and no capture listed where one went.
    std::vector<qsizetype> rows(moves.size(), -1);
    for (qsizetype row = 0; row < library.size(); ++row) {
        const Capture &capture = library.at(row);
        if (movedTo.contains(capture.id))
            return std::nullopt;
        const auto found = moveFrom.constFind(capture.id);
        if (found == moveFrom.cend())
            continue;
        qsizetype &at = rows[size_t(*found)];
        if (at >= 0 || !isSameFile(moves[size_t(*found)].moved, capture))
            return std::nullopt;
        at = row;
    }
    if (std::find(rows.cbegin(), rows.cend(), qsizetype(-1)) != rows.cend())
        return std::nullopt;
    for (const Capture &capture : std::as_const(desktop)) {
        if (moveFrom.contains(capture.id) || movedTo.contains(capture.id))
            return std::nullopt;
    }

    MovedCaptures worked;
    const std::optional<QString> root = Capture::standardizedPath(libraryFolder);
    worked.libraryAfter = library;
    worked.libraryAfter.detach();
    for (size_t index = 0; index < moves.size(); ++index) {
        const Move &move = moves[index];
        Capture &entry = worked.libraryAfter[rows[index]];
        entry = capturePlacedAt(entry, move.to, root);
        // Listed with what the move gave the file (its change time, and
        // from another file system its inode and birth time), as the
        // rescan lists it.
        if (move.arrived) {
            entry.changedAt = move.arrived->changedAt;
            entry.fileID = move.arrived->inode;
            entry.createdAt = move.arrived->createdAt;
        }
    }
    for (const QString &id : std::as_const(selection)) {
        const auto found = moveFrom.constFind(id);
        worked.selectionAfter.insert(found == moveFrom.cend() ? id : moves[size_t(*found)].to);
    }
    if (entries) {
        // Every record taken out before any is put in; one stored where no
        // capture is listed is replaced, as a move replaces it.
        worked.entriesAfter = *entries;
        QList<std::pair<QString, CaptureMetadata>> taken;
        for (const Move &move : moves) {
            const auto found = entries->constFind(move.from);
            if (found == entries->cend()) {
                if (!move.marks.isEmpty())
                    taken.append({move.to, CaptureMetadata()});
            } else {
                taken.append({move.to, *found});
                worked.entriesAfter.remove(move.from);
            }
            if (!move.marks.isEmpty())
                taken.back().second.appliedRuleIDs.append(move.marks);
        }
        for (auto &[id, record] : taken)
            worked.entriesAfter.emplace(id, std::move(record));
        worked.columns = PreparedLibraryColumns::build(worked.libraryAfter, worked.entriesAfter, library);
    }
    worked.paths.reserve(qsizetype(moves.size()));
    worked.rekeys.reserve(moves.size());
    for (const Move &move : moves) {
        worked.paths.append({move.from, move.to});
        worked.rekeys.push_back(
            {move.from, move.to, move.moved, move.arrived ? std::optional(FileMark::of(*move.arrived)) : move.moved});
    }
    worked.moves = std::move(moves);
    worked.library = std::move(library);
    worked.desktop = std::move(desktop);
    worked.selection = std::move(selection);
    worked.entries = std::move(entries);
    return worked;
}

} // namespace glimora
