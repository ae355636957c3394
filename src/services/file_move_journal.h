#pragma once

#include "foundation/date.h"
#include "model/capture.h"
#include "platform/file_identity.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace glimora {

// What a piece of work that moves capture files within the library is about
// to move, written down before the first file moves: each file's path and
// identity. The records of the metadata store follow a moved file once the
// work is applied and the store is written; a process killed in between
// (SIGKILL, a power cut) leaves records under paths whose files are gone.
// The next launch finds each noted file by its identity and carries its
// record over (MoveJournalReplay), then removes the pages it replayed.
//
// One page (file) per piece of work, written atomically and never changed,
// so that works running side by side need no lock. A page protects only
// what the stores have not saved yet: each store names, in its own file,
// the pages whose moves it holds (IncludedJournalPages), and once the
// stores a page protects have saved the state that follows its moves, the
// run retires it (MoveJournalRetirement). A launch replays a page only against a
// store whose file does not name it, whatever moment a kill picked.
//
// The folder is the application's own and its content is trusted only so
// far: a link in place of the folder is refused (nothing is read, written
// or removed through it), pages are opened without following links or
// blocking and only as regular files no larger than any page this class
// writes, and only files named as this class names its pages are read or
// touched. A page of ours that cannot be read is set aside under another
// name, never deleted. Pages carry their library folder in their names, so
// that a launch opens only the pages of its own folder.
class FileMoveJournal {
public:
    struct Entry {
        QString path; // the capture's id before the move
        // What a rename keeps and a file made since in its place does not.
        // Pages of the first version noted only the inode and the size.
        std::optional<quint64> device;
        quint64 fileID = 0;
        qint64 fileSize = 0;
        std::optional<Date> modifiedAt;
        // Where the file system records it: what a new file given a freed
        // inode, the same size and a copied modification time lacks.
        std::optional<Date> bornAt;
        // The folder the work moves the file into, where it says: a move
        // across file systems is a copy, which keeps only the size and the
        // modification time, and is looked for there.
        std::optional<QString> destination;
        // Whether the capture had a record when noted (absent in older
        // pages): tells whose record a path holds once another file came.
        std::optional<bool> hadRecord;
        // The path the work was to give the file, where a record stood when
        // noted (absent when none stood there, or in older pages). No file
        // that stays there owns that record: the move replaces it, in the
        // run as at a replay. A record found at the file's new path that
        // was not there when noted was written after the page, and stays.
        std::optional<QString> replacesRecordAt;
        // The file system of the folder it moves into (or of that folder's
        // parent, for a folder the work makes), when the page was written
        // (absent in older pages, or when it could not be examined).
        std::optional<quint64> destinationDevice;
        friend bool operator==(const Entry &, const Entry &) = default;

        // Whether the move is known to stay on the file's own file system:
        // a rename, which keeps the file's identity.
        bool staysOnItsFileSystem() const;

        // Whether `file` is the file noted, moved or renamed on its file system.
        bool isNotedFile(const FileIdentity &file) const;
        // Whether `file`, on another file system, is a copy of it as a move
        // across file systems makes (size and modification time kept).
        bool isCopyOfNotedFile(const FileIdentity &file) const;
    };
    struct Page {
        QString file;
        QString libraryFolder; // the library folder of the work, standardized
        QList<Entry> entries;
        // Whether a move it notes may cross file systems (unknown counts as
        // may): a copy, which collection members cannot follow by the file's
        // identity the way they follow a rename, so that only then does the
        // page protect the collections file too. Read pages tell it by their
        // entries; the pages a work wrote, as it noted them.
        bool mayCrossFileSystems = true;

        // The file's name: unique, never given again, and what the stores
        // write to say they hold the page's moves (IncludedJournalPages).
        QString name() const;
    };
    // The pages one work wrote, filled in by `record` on whatever thread the
    // work notes its files, and taken once the work is over (without their
    // entries: the file, the library folder and whether they may cross
    // file systems).
    class WrittenPages {
    public:
        void add(const Page &page);
        QList<Page> taken();

    private:
        QMutex mutex_;
        QList<Page> pages_;
    };

    // The largest page written: a work noting more files writes several.
    static constexpr qint64 maximumPageSize = 4 * 1024 * 1024;

    // Notes nothing: a model whose stores live in memory only.
    FileMoveJournal() = default;
    explicit FileMoveJournal(QString folder) : folder_(std::move(folder)) {}
    // "move-journal" in the application's data folder, beside the stores.
    static QString defaultFolder();
    QString folder() const { return folder_; }

    // Whether a capture has a record, as the model knows it when a work starts.
    using RecordLookup = std::function<bool(const QString &captureID)>;
    // The same journal, noting with each file whether its capture had a
    // record (without a lookup that stays unknown).
    FileMoveJournal knowingRecords(RecordLookup hasRecord) const;
    // The same journal, adding the pages it writes to `written`.
    FileMoveJournal keepingPagesIn(std::shared_ptr<WrittenPages> written) const;

    // Writes the pages naming the captures' files as they are now (a file
    // that cannot be examined is left out: it cannot move either), each
    // with the folder it moves into where the work knows it (`destinations`
    // in the captures' order, or empty) and the path it is to take there
    // (`arrivals`, where the work knows it: a rename; else the file's own
    // name in that folder). Called before the first file moves. When a page
    // cannot be written it returns the text to show the user, which names
    // the cause (a full disk, a folder that cannot be written, something not
    // the application's own in place of its folder), and the work must not
    // start: a move the journal does not cover could lose the records of
    // every file it carried.
    std::optional<QString> record(const QList<Capture> &captures, const QString &libraryFolder,
                                  const QStringList &destinations = {}, const QStringList &arrivals = {}) const;

    // The pages of `libraryFolder`, oldest first. Pages of other folders are
    // not opened; a page of its own that cannot be read is set aside. Pages
    // the previous version wrote (named without a folder key) are read
    // once and renamed as pages of the folder they name, so that the next
    // launch of that folder replays them.
    QList<Page> pages(const QString &libraryFolder) const;
    // The names of every page in the folder, of any library folder, read
    // from the listing alone; absent when the folder cannot be read.
    std::optional<QSet<QString>> pageNames() const;
    // Removes the pages given, and the temporary files of page writes of
    // the same library folder that a kill cut short. The removals are on
    // disk when this returns: a power cut must not bring back a page that
    // a store written since no longer names. Returns the pages that are
    // gone (removed now or before); one that could not be removed is
    // logged and stays, and a store must go on naming it.
    QList<Page> remove(const QList<Page> &pages) const;
    // Removes the pages given and nothing else: one removal per page, on
    // disk when this returns. Returns the pages that are gone, as `remove`.
    QList<Page> retire(const QList<Page> &pages) const;

    // The name a page of `libraryFolder` starts with.
    static QString pageNamePrefix(const QString &libraryFolder);
    // The suffix a page that could not be read is set aside with.
    static QString setAsideSuffix();

private:
    QList<Page> removePages(const QList<Page> &pages, bool withLeftovers) const;

    QString folder_;
    RecordLookup hasRecord_;
    std::shared_ptr<WrittenPages> written_;
};

} // namespace glimora
