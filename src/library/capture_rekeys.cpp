/*
 * Remembers where files went, as steps kept under the path they left, and follows them from an old
 * path to one the caller accepts. Moves can be noted at once or queued and worked in by portions.
 * Functions that depend on the steps first take in what is queued, so steps are stored in the
 * order the moves were given.
 */
#include "library/capture_rekeys.h"

#include "library/free_on_worker.h"

namespace glimora {

void CaptureRekeys::note(const QString &from, const QString &to, const std::optional<FileMark> &moved,
                         const std::optional<FileMark> &arrived)
{
    takePending();
    noteNow(from, to, moved, arrived);
}

void CaptureRekeys::noteNow(const QString &from, const QString &to, const std::optional<FileMark> &moved,
                            const std::optional<FileMark> &arrived)
{
    if (from == to)
        return;
    // The file is listed at `to` from now on.
    notePathListedNow(to, arrived ? arrived : moved);
    next_[from].append({to, moved, arrived ? arrived : moved, false});
    steps_ += 1;
}

// Queued moves keep their order behind earlier ones. The reserve counts the moves not yet worked
// in, leaving out those before pendingFrom_.
void CaptureRekeys::noteLater(std::vector<Move> moves)
{
    if (pending_.empty()) {
        pending_ = std::move(moves);
        pendingFrom_ = 0;
    } else {
        pending_.insert(pending_.end(), std::make_move_iterator(moves.begin()), std::make_move_iterator(moves.end()));
    }
    next_.reserve(next_.size() + qsizetype(pending_.size() - pendingFrom_));
}

// Works in at most count moves and returns whether some are left. The queue keeps its storage
// until the last one is taken, with pendingFrom_ marking the next.
bool CaptureRekeys::notePending(qsizetype count)
{
    for (; count > 0 && hasPending(); --count) {
        const Move &move = pending_[pendingFrom_++];
        noteNow(move.from, move.to, move.moved, move.arrived);
    }
    if (!hasPending() && !pending_.empty()) {
        freeOnWorker(std::exchange(pending_, {}));
        pendingFrom_ = 0;
    }
    return hasPending();
}

void CaptureRekeys::takePending() const
{
    // Taking in the queue changes how the steps are held, not what a caller is told, hence the
    // cast from a const method. The count is an upper bound; the loop ends when the queue does.
    if (hasPending())
        const_cast<CaptureRekeys *>(this)->notePending(qsizetype(pending_.size()));
}

void CaptureRekeys::notePathListed(const QString &path, const std::optional<FileMark> &listed)
{
    takePending();
    notePathListedNow(path, listed);
}

void CaptureRekeys::notePathListedNow(const QString &path, const std::optional<FileMark> &listed)
{
    const auto found = next_.find(path);
    if (found == next_.end())
        return;
    for (Step &step : *found) {
        // A file back at the path it left is that path's file again.
        if (!listed || !step.moved || *step.moved != *listed)
            step.pathTaken = true;
    }
}

void CaptureRekeys::notePathsListed(
    const std::function<std::optional<std::optional<FileMark>>(const QString &path)> &listedAt)
{
    takePending();
    for (auto it = next_.begin(); it != next_.end(); ++it) {
        // The outer optional is empty when the caller has nothing to say about the path. An empty
        // inner one means a listed file with no known mark, which counts as another file.
        if (const std::optional<std::optional<FileMark>> listed = listedAt(it.key()))
            notePathListedNow(it.key(), *listed);
    }
}

std::optional<QString> CaptureRekeys::follow(const QString &id, std::optional<FileMark> file,
                                             const Accepts &accepts) const
{
    takePending();
    // A file moved back and forth makes a cycle: each step is taken once.
    QString at = id;
    for (qsizetype taken = 0; taken < steps_; ++taken) {
        const auto found = next_.constFind(at);
        if (found == next_.cend())
            return std::nullopt;
        const Step *step = nullptr;
        // Searched newest first, so the latest matching departure from a path wins.
        for (auto it = found->crbegin(); it != found->crend() && !step; ++it) {
            // A move of the held file; a holder or a move that knows no
            // file goes by the path while no other file has been there.
            const bool sameFile = file && it->moved ? *it->moved == *file : !it->pathTaken;
            if (sameFile)
                step = &*it;
        }
        if (!step)
            return std::nullopt;
        at = step->to;
        // The next step is matched against the mark the file had on arrival. With a to b and b to
        // c noted, and b not accepted, the search goes on from b with that mark and offers c.
        if (step->arrived)
            file = step->arrived;
        if (accepts(at, file))
            return at;
    }
    return std::nullopt;
}

} // namespace glimora
