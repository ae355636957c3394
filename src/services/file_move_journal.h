#pragma once

#include "model/capture.h"

#include <QList>
#include <QString>

namespace glimora {

// What a piece of work that moves capture files within the library is about
// to move, written down before the first file moves: each file's path and
// identity (inode and size). The records of the metadata store follow a
// moved file once the work is applied and the store is written; a process
// killed in between (SIGKILL, a power cut) leaves records under paths whose
// files are gone. The next launch finds each noted file by its identity
// among the captures it scanned and carries its record over, then removes
// the pages it replayed.
//
// One page (file) per piece of work, written atomically and never changed,
// so that works running side by side need no lock. Pages stay until the
// next launch replays them: replaying a page whose moves were applied and
// saved finds nothing to carry.
class FileMoveJournal {
public:
    struct Entry {
        QString path; // the capture's id before the move
        quint64 fileID = 0;
        qint64 fileSize = 0;
        friend bool operator==(const Entry &, const Entry &) = default;
    };
    struct Page {
        QString file;
        QString libraryFolder; // the library folder of the work, standardized
        QList<Entry> entries;
    };

    // Notes nothing: a model whose stores live in memory only.
    FileMoveJournal() = default;
    explicit FileMoveJournal(QString folder) : folder_(std::move(folder)) {}
    // "move-journal" in the application's data folder, beside the stores.
    static QString defaultFolder();
    QString folder() const { return folder_; }

    // Writes a page naming the captures' files as they are now (a file that
    // cannot be examined is left out: it cannot move either). Called on the
    // moving thread before the first file moves. A page that cannot be
    // written is logged and the work goes on, as a move without a journal
    // would.
    void record(const QList<Capture> &captures, const QString &libraryFolder) const;

    // Every page, oldest first. A page that cannot be read holds nothing to
    // replay: it is logged and removed.
    QList<Page> pages() const;
    // Removes the pages given, and the temporary files of page writes that
    // a kill cut short.
    void remove(const QList<Page> &pages) const;

private:
    QString folder_;
};

} // namespace glimora
