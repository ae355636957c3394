#pragma once

#include "foundation/change_batch.h"
#include "foundation/clock.h"
#include "model/capture.h"
#include "model/collection.h"
#include "model/container_appearance.h"
#include "services/included_journal_pages.h"
#include "services/json_store_file.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace glimora {

// The user's collections for the life of the process, kept in
// "collections.json". GUI thread only. Every change is visible at once; the
// file follows 0.4 s after the last change of a burst, and synchronously when
// `save` is called at termination. An id that names no collection is never
// an error: the operation does nothing.
class CollectionStore : public QObject {
    Q_OBJECT

public:
    // Thrown by createCollection and renameCollection; the description is
    // the user text (plain English, except the localised texts of the name
    // rule's other parts: hidden characters, length).
    class StoreError : public std::exception {
    public:
        enum class Case { duplicateName, emptyName, hiddenCharacters, nameTooLong };

        static StoreError duplicateName(const QString &name) { return StoreError(Case::duplicateName, name); }
        static StoreError emptyName() { return StoreError(Case::emptyName, {}); }
        static StoreError hiddenCharacters() { return StoreError(Case::hiddenCharacters, {}); }
        static StoreError nameTooLong() { return StoreError(Case::nameTooLong, {}); }

        Case errorCase() const { return case_; }
        // The trimmed name that is taken, for duplicateName.
        QString name() const { return name_; }
        QString description() const;
        const char *what() const noexcept override { return what_.constData(); }

    private:
        StoreError(Case errorCase, QString name);
        Case case_;
        QString name_;
        QByteArray what_;
    };

    static constexpr int defaultSaveDelayMs = 400;
    static constexpr int fileVersion = 1;

    // An empty path keeps the store in memory only. Nothing is read until
    // `load`.
    explicit CollectionStore(const QString &fileURL = defaultFileURL(), const Clock &clock = Clock::system(),
                             QObject *parent = nullptr);

    // "collections.json" in the application's data folder.
    static QString defaultFileURL();
    QString fileURL() const { return file_.path(); }

    // Sorted by name: letter case ignored, digit runs by value, in the
    // interface language's order; equal names keep their relative order.
    const QList<CaptureCollection> &collections() const { return collections_; }

    // Reads the file once; an unreadable one is logged, set aside and the
    // store starts empty. Notifies only when the list differs.
    void load();
    // Writes the file now and returns once it is on disk.
    void save();
    // (Re)starts the delayed save. Every change the file must take comes
    // through here.
    void scheduleSave();
    // The move journal's pages whose moves the members now hold (see
    // IncludedJournalPages): written with them at the next save.
    void includeJournalPages(const QStringList &pageNames);
    // Pages gone for good: their names need not be written any more.
    void forgetJournalPages(const QStringList &pageNames) { includedJournalPages_.remove(pageNames); }
    const IncludedJournalPages &includedJournalPages() const { return includedJournalPages_; }
    // Whether the file names the page, as the load read it or the last
    // finished save wrote it (the names above may be this run's, unsaved).
    // A store without a file has nothing to save.
    bool fileIncludesJournalPage(const QString &pageName) const
    {
        return !file_.hasPath() || journalPagesInFile_.contains(pageName);
    }
    // Grows with every change the file must take.
    quint64 revision() const { return revision_; }
    // Whether a save that took its snapshot at `revision` or later has
    // finished writing the file. A store without a file has nothing to save.
    bool hasSaved(quint64 revision) const { return !file_.hasPath() || savedRevision_ >= revision; }
    // Whether the file lacks a change made since it was read or last written.
    bool hasUnsavedChanges() const { return !hasSaved(revision_); }
    bool hasPendingSave() const { return saveTimer_.isActive(); }
    void cancelPendingSave() { saveTimer_.stop(); }
    int saveDelay() const { return saveTimer_.interval(); }
    void setSaveDelay(int milliseconds) { saveTimer_.setInterval(milliseconds); }

    std::optional<CaptureCollection> collectionWithID(const QUuid &id) const;

    // Throws StoreError for an empty name or one that another collection has
    // (letter case ignored).
    CaptureCollection createCollection(const QString &name, const ContainerAppearance &appearance);
    // The name check runs first, even for an id that names no collection.
    void renameCollection(const QUuid &id, const QString &name);
    void setCollectionAppearance(const QUuid &id, const ContainerAppearance &appearance);
    void deleteCollection(const QUuid &id);

    // Puts the captures that are not yet members in front of the older
    // members, in input order, sharing one `addedAt`.
    void addCaptures(const QList<Capture> &captures, const QUuid &id);
    // The same for captures held elsewhere, without copying them.
    void addCaptures(std::span<const Capture *const> captures, const QUuid &id);
    void removeMembers(const QStringList &captureIDs, const QUuid &id);
    CollectionMembership membership(const QStringList &captureIDs, const QUuid &id) const;
    // The membership of the ids in every collection, each id hashed once
    // (menus and the inspector ask for all collections at a time).
    QHash<QUuid, CollectionMembership> memberships(const QStringList &captureIDs) const;
    // The same for a copy of the collections, touching no store: a large
    // selection's memberships are worked out this way on a worker.
    static QHash<QUuid, CollectionMembership> membershipsIn(const QList<CaptureCollection> &collections,
                                                            const QStringList &captureIDs);
    // The same for a set of ids (a large selection as the model holds it):
    // each member's path is looked up once, and nothing is built for the ids.
    static QHash<QUuid, CollectionMembership> membershipsIn(const QList<CaptureCollection> &collections,
                                                            const QSet<QString> &captureIDs);
    // A collection's member paths as a set, kept until the store next
    // changes; empty for an unknown id.
    const QSet<QString> &memberPaths(const QUuid &id) const;

    // A capture's id changed through the application (rename or move).
    void memberPathMoved(const QString &oldID, const QString &newID);
    // The same for many captures, in one pass over the members: each moved
    // from a path of its own to one that none of them leaves.
    void memberPathsMoved(const QList<std::pair<QString, QString>> &moves);
    // The capture is gone for good (deleted or moved to the Trash).
    void forgetMemberPath(const QString &captureID);
    // The same for many captures, in one pass over the members.
    void forgetMemberPaths(const QSet<QString> &captureIDs);
    // Brings members up to date with a fresh scan. A member follows its own
    // file: when the file it last saw (file identifier, size and creation
    // date) is listed at another path, by exactly one capture, the member
    // moves there, also when another file took its old path meanwhile (files
    // that swapped names each keep their members; a run ended by a kill
    // before the collections were saved leaves such paths). Otherwise a
    // member whose path holds a capture takes that file's identifier, size
    // and date (an edited file, a member saved without them). A member does
    // not move onto a path another member holds, repeated paths are
    // dropped, and members whose file is missing stay. The library's
    // and the Desktop's lists are read in that order, as one list, without
    // being joined into a copy. Observers are notified; the file is written
    // only when something changed, and a collection nothing changed in keeps
    // its member list as it was.
    void reconcileMembers(const QList<Capture> &captures, const QList<Capture> &moreCaptures = {});
    // A capture's file was moved to another file system: copied (`copy`,
    // a new file), then the original removed, in a run that ended before
    // the members were saved. The members at the original's path that still
    // know it (`original`, as the scan listed it) follow it to the copy and
    // take the copy's identity, since the copy cannot be found by the
    // original's. True when any member followed; the file is written at the
    // next save.
    bool memberFileCopied(const Capture &original, const Capture &copy);
    // The first capture of the lists with an id, else nullptr.
    using CaptureLookup = std::function<const Capture *(const QString &id)>;
    // The same with the lists' id index at hand: each member is looked up
    // there, and the lists are read whole only to follow members whose file
    // is not at their path by its file identifier.
    void reconcileMembers(const QList<Capture> &captures, const QList<Capture> &moreCaptures,
                          const CaptureLookup &captureWithID);

    // Runs `changes` (calls of the operations above) with their
    // notifications held back: observers hear once at the end when any of
    // them notified. A batch inside a batch joins the outer one.
    void performBatch(const std::function<void()> &changes);

    // The trimmed name, or throws StoreError.
    QString validatedCollectionName(const QString &name, const std::optional<QUuid> &excluding) const;

Q_SIGNALS:
    void collectionsChanged();
    // A save finished writing the file (see hasSaved).
    void saved();
    // A save could not write the file, for `reason`; the collections stay
    // in memory and the next change saves again.
    void saveFailed(const QString &filePath, const QString &reason);

private:
    qsizetype indexOf(const QUuid &id) const;
    // In every collection, the first member at `oldID` for which `follows`
    // holds takes `newID`, or leaves when `newID` is a member already. True
    // when any collection changed.
    bool movePaths(const QString &oldID, const QString &newID,
                   const std::function<bool(const CaptureCollection::Member &)> &follows);
    // True when the order changed.
    bool sortCollections();
    void sortAndSave();
    // Notifies now, or at the end of the running batch.
    void notify();

    QList<CaptureCollection> collections_;
    IncludedJournalPages includedJournalPages_;
    IncludedJournalPages journalPagesInFile_;
    // A collection's distinct member paths, as a set and with each path's
    // hash, built on demand; every change clears them (see notify()).
    struct MemberIndex {
        QSet<QString> paths;
        std::vector<std::pair<size_t, QString>> hashed;
    };
    const MemberIndex &memberIndex(const QUuid &id) const;
    static MemberIndex indexMembers(const CaptureCollection &collection);
    mutable QHash<QUuid, MemberIndex> memberSets_;
    JsonStoreFile file_;
    const Clock &clock_;
    QTimer saveTimer_;
    ChangeBatch batch_;
    quint64 revision_ = 0;
    // The revision the last finished save wrote.
    quint64 savedRevision_ = 0;
};

} // namespace glimora
