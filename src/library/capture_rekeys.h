#pragma once

#include "library/file_mark.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace glimora {

// Where the model's own file work took each file it moved: old id → new id,
// with the file that moved, for everything that took a capture before it
// moved (an open sheet, a menu, a queued command, an inspector field) and
// acts on it later. The lists follow a move at once, so a held capture that
// the lists no longer show is followed here, move after move, to the id its
// file has now.
//
// A path can come to hold another file (a rename or move onto it, another
// program's save, a swap of names in one rule run): a move away from a path
// is followed only for the file that made it. A holder that knows only the
// path follows it only until another file has been listed at that path.
//
// Kept for the session: a menu or sheet may stay open across any number of
// rescans.
class CaptureRekeys {
public:
    struct Move {
        QString from;
        QString to;
        std::optional<FileMark> moved;
        std::optional<FileMark> arrived;
    };

    // `moved` is the file as listed at `from`, `arrived` the same file at
    // `to` (a move to another file system gives it another inode); either
    // is nothing where unknown, `arrived` then taken to be `moved`.
    void note(const QString &from, const QString &to, const std::optional<FileMark> &moved,
              const std::optional<FileMark> &arrived);
    // The same for the moves of a bulk work, in order, noted a share at a
    // time (notePending) so that tens of thousands never hold one event;
    // everything that reads or notes takes the rest first, so the outcome
    // is that of noting them one by one now.
    void noteLater(std::vector<Move> moves);
    // Notes up to `count` of the moves waiting; whether some still wait.
    bool notePending(qsizetype count);
    bool hasPending() const { return pendingFrom_ < pending_.size(); }
    // The file `listed` is listed at `path` now: the moves of other files
    // away from it no longer lead a holder that knows only the path.
    void notePathListed(const QString &path, const std::optional<FileMark> &listed);
    // notePathListed for every path a move left, as `listedAt` finds it
    // (nothing: no file is listed there).
    void notePathsListed(const std::function<std::optional<std::optional<FileMark>>(const QString &path)> &listedAt);

    // Follows the file once at `id` (`file`, where the holder knows it)
    // move by move until `accepts` takes a place, with the file expected
    // there; nothing when its moves lead to no place `accepts` takes.
    using Accepts = std::function<bool(const QString &path, const std::optional<FileMark> &file)>;
    std::optional<QString> follow(const QString &id, std::optional<FileMark> file, const Accepts &accepts) const;

    bool isEmpty() const { return !hasPending() && next_.isEmpty(); }
    // Whether the model's file work ever moved a file away from `id`.
    bool hasMoved(const QString &id) const
    {
        takePending();
        return next_.contains(id);
    }
    void clear()
    {
        pending_.clear();
        pendingFrom_ = 0;
        next_.clear();
        steps_ = 0;
    }

private:
    struct Step {
        QString to;
        std::optional<FileMark> moved;
        std::optional<FileMark> arrived;
        // Another file has been listed at the path since this file left it.
        bool pathTaken = false;
    };
    void noteNow(const QString &from, const QString &to, const std::optional<FileMark> &moved,
                 const std::optional<FileMark> &arrived);
    void notePathListedNow(const QString &path, const std::optional<FileMark> &listed);
    // Notes every move still waiting, before anything reads or notes.
    void takePending() const;

    // By the path left, the latest move last. Taking the waiting moves
    // changes what a reader sees only as noting them earlier would have.
    mutable QHash<QString, QList<Step>> next_;
    mutable qsizetype steps_ = 0;
    mutable std::vector<Move> pending_;
    mutable size_t pendingFrom_ = 0;
};

} // namespace glimora
