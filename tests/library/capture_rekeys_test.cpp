#include "library/capture_rekeys.h"

#include <gtest/gtest.h>

using namespace glimora;

namespace {

FileMark mark(quint64 inode)
{
    return FileMark{inode, {}};
}

// Where each held file is followed to, for the files of a few paths.
std::vector<std::optional<QString>> followed(const CaptureRekeys &rekeys)
{
    std::vector<std::optional<QString>> places;
    // Inode 0: a holder that knows only the path.
    for (quint64 inode = 0; inode <= 4; ++inode) {
        const std::optional<FileMark> file = inode == 0 ? std::nullopt : std::optional(mark(inode));
        for (const char *id : {"/l/a.png", "/l/b.png", "/l/c.png", "/l/P/a.png", "/l/P/b.png"}) {
            places.push_back(rekeys.follow(QString::fromLatin1(id), file,
                                           [](const QString &path, const std::optional<FileMark> &) {
                                               return path.startsWith(QStringLiteral("/l/Q/"));
                                           }));
        }
    }
    return places;
}

} // namespace

// Moves noted later in shares, with other notes and listings given while
// some still wait, end exactly as the same moves noted one by one at once.
TEST(CaptureRekeysTest, BulkMovesNotedInSharesEndAsNotedAtOnce)
{
    const std::vector<CaptureRekeys::Move> bulk = {
        {"/l/a.png", "/l/P/a.png", mark(1), mark(1)},
        {"/l/b.png", "/l/P/b.png", mark(2), mark(2)},
        {"/l/c.png", "/l/P/c.png", mark(3), std::nullopt},
    };
    for (const qsizetype share : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(3)}) {
        CaptureRekeys now;
        CaptureRekeys later;
        // The file at a.png once before, moved away.
        now.note("/l/a.png", "/l/old/a.png", mark(4), mark(4));
        later.note("/l/a.png", "/l/old/a.png", mark(4), mark(4));

        for (const CaptureRekeys::Move &move : bulk)
            now.note(move.from, move.to, move.moved, move.arrived);
        later.noteLater(bulk);
        EXPECT_FALSE(later.isEmpty());
        later.notePending(share);

        // Given while the rest waits: another file listed at b.png, and a
        // second move of the first file.
        now.notePathListed("/l/b.png", mark(4));
        later.notePathListed("/l/b.png", mark(4));
        now.note("/l/P/a.png", "/l/Q/a.png", mark(1), mark(1));
        later.note("/l/P/a.png", "/l/Q/a.png", mark(1), mark(1));
        now.note("/l/P/b.png", "/l/Q/b.png", mark(2), mark(2));
        later.note("/l/P/b.png", "/l/Q/b.png", mark(2), mark(2));
        later.notePending(share);

        EXPECT_FALSE(later.hasPending()) << "share " << share;
        EXPECT_EQ(followed(later), followed(now)) << "share " << share;
        EXPECT_EQ(later.follow("/l/a.png", mark(1), [](const QString &path, auto) { return path == "/l/Q/a.png"; }),
                  QStringLiteral("/l/Q/a.png"));
        EXPECT_TRUE(later.hasMoved("/l/c.png"));
    }
}
