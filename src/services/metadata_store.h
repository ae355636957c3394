#pragma once

#include "foundation/change_batch.h"
#include "foundation/clock.h"
#include "model/capture_kind.h"
#include "model/capture_metadata.h"
#include "model/container_appearance.h"
#include "services/json_store_file.h"
#include "services/metadata_file_decoder.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

namespace glimora {

// The user's data about captures and projects for the life of the process:
// one CaptureMetadata per capture id and one ContainerAppearance per project
// folder, kept in "library-metadata.json". GUI thread only. Every change is
// visible at once; the file follows 0.6 s after the last change of a burst,
// and synchronously when `save` is called at termination.
//
// The delayed save encodes and writes a snapshot of the maps (implicitly
// shared, so taking it costs nothing) on a worker thread: with tens of
// thousands of records, encoding the whole file takes longer than a frame.
// A change made while that snapshot is held copies the record it changes
// and a few pointers, no other record.
class MetadataStore : public QObject {
    Q_OBJECT

public:
    // Sharded, so that a change while a save holds a snapshot copies the
    // record it changes rather than every record.
    using Entries = MetadataFileContents::Entries;
    using ProjectAppearances = MetadataFileContents::ProjectAppearances;
    enum class TextField { notes, sourceURL, viewport };

    static constexpr int defaultSaveDelayMs = 600;
    static constexpr int fileVersion = 2;

    // An empty path keeps the store in memory only. Nothing is read until
    // `load`.
    explicit MetadataStore(const QString &fileURL = defaultFileURL(), const Clock &clock = Clock::system(),
                           QObject *parent = nullptr);
    ~MetadataStore() override;

    // "library-metadata.json" in the application's data folder.
    static QString defaultFileURL();
    QString fileURL() const { return file_.path(); }

    // Capture id to record. A record equal to the default is never present
    // after an operation (a loaded file is taken as it is).
    const Entries &entries() const { return entries_; }
    // An equal map is stored silently; any other assignment notifies.
    void setEntries(const Entries &entries);
    // Standardized project folder path to appearance.
    const ProjectAppearances &projectAppearances() const { return projectAppearances_; }
    void setProjectAppearances(const ProjectAppearances &appearances);

    // Reads the file once; an unreadable one is logged, set aside and the
    // store starts empty.
    void load();
    // The same on a worker thread: the records come in later, with one
    // notification, and `loaded` follows. Changes made before then are
    // visible at once and made again, in order, on the records read, and no
    // save writes the file before it has been read: nothing done early is
    // lost and nothing stored is overwritten.
    void loadInBackground();
    bool isLoading() const { return loading_; }
    // Blocks until a background load is in and applied.
    void waitForLoad();
    // The records for a worker thread to read: the present ones at once
    // when no background load runs, else the ones read once it is in (none
    // when the file could not be read). Later changes are not in them.
    QFuture<Entries> entriesSnapshot() const;

    // The stored record, else the default record.
    CaptureMetadata metadataFor(const QString &id) const;

    void markViewed(const QString &id);
    void toggleFavorite(const QString &id);
    void setFavorite(bool value, const QString &id);
    void markFavorite(const QString &id);
    // Appends the tag as given, cut to the tag limit
    // (CaptureTextLimits::limitedTag), unless a present tag equals it
    // ignoring letter case; true when it was added.
    bool addTag(const QString &tag, const QString &id);
    // Removes every tag equal to `tag` (letter case counts).
    void removeTag(const QString &tag, const QString &id);
    // Appends in order, without a duplicate check; an empty list changes nothing.
    void appendAppliedRuleIDs(const QStringList &ruleIDs, const QString &id);
    // What one rule run does to one capture's record, as one change: addTag
    // for each of `tags` in order, markFavorite when `favourite`, then
    // appendAppliedRuleIDs.
    void applyRuleOutcome(const QStringList &tags, bool favourite, const QStringList &ruleIDs, const QString &id);
    void setViewport(const QString &text, const QString &id);
    void setText(TextField field, const QString &text, const QString &id);
    void setKind(std::optional<CaptureKind> kind, const QString &id);

    // Runs `changes` (calls of the operations above) with their
    // notifications and delayed save held back: when anything changed,
    // observers hear once and the save is scheduled once, at the end. A batch
    // inside a batch joins the outer one.
    void performBatch(const std::function<void()> &changes);

    // These three take part in a running batch like the operations above,
    // and notify only when a record changed.
    // Moves a record to a new id, replacing any record stored there; without
    // a record under the old id nothing changes.
    void moveMetadata(const QString &oldID, const QString &newID);
    // Moves many records as one permutation: every record is taken out
    // before any is put in, so a record may go to an id whose own record
    // leaves too (files that took each other's paths).
    void moveMetadata(const QList<std::pair<QString, QString>> &moves);
    // The same, taking `after` (`from` with the moves made, worked out off
    // the GUI thread) while the records are still `from`; whether it took it.
    bool moveMetadata(const QList<std::pair<QString, QString>> &moves, const Entries &from, const Entries &after);
    void forget(const QString &id);
    // Forgets many records as one change.
    void forget(const QSet<QString> &ids);
    // The same, taking `without` (`from` without `ids`, worked out off the
    // GUI thread) while the records are still `from`.
    void forget(const QSet<QString> &ids, const Entries &from, const Entries &without);
    // Removes every occurrence of the rule id from every record: one change,
    // however many records held it.
    void removeAppliedRule(const QString &ruleID);

    // Looked up by the folder's standardized path ("." and ".." resolved).
    std::optional<ContainerAppearance> appearanceForProject(const QString &folderPath) const;
    std::optional<ContainerAppearance> appearanceForProject(const QUrl &folder) const;
    void setAppearanceForProject(const ContainerAppearance &appearance, const QString &folderPath);
    void setAppearanceForProject(const ContainerAppearance &appearance, const QUrl &folder);

    // The move journal's pages whose moves the records now hold (see
    // IncludedJournalPages): written with them at the next save.
    void includeJournalPages(const QStringList &pageNames);
    // Pages gone for good: their names need not be written any more.
    void forgetJournalPages(const QStringList &pageNames);
    const IncludedJournalPages &includedJournalPages() const { return includedJournalPages_; }
    // Whether the file names the page, as the load read it or the last
    // finished save wrote it (the names above may be this run's, unsaved).
    // A store without a file has nothing to save.
    bool fileIncludesJournalPage(const QString &pageName) const
    {
        return !file_.hasPath() || journalPagesInFile_.contains(pageName);
    }

    // (Re)starts the delayed save.
    void scheduleSave();
    // Writes the file now, changed or not, and returns once it is on disk.
    void save();
    // The pending delayed save, for the quit-time flush.
    bool hasPendingSave() const { return saveTimer_.isActive(); }
    void cancelPendingSave() { saveTimer_.stop(); }
    // Blocks until a delayed save already handed to the worker is on disk.
    void waitForBackgroundSave();

    // Grows with every change the file must take (while a background load
    // runs, with every change asked for).
    quint64 revision() const { return revision_; }
    // Whether a save that took its snapshot at `revision` or later has
    // finished writing the file. A store without a file has nothing to save.
    bool hasSaved(quint64 revision) const { return !file_.hasPath() || savedRevision_ >= revision; }
    // Whether the file lacks a change made since it was read or last written
    // (a background save still under way counts as not written yet).
    bool hasUnsavedChanges() const { return !hasSaved(revision_); }
    int saveDelay() const { return saveTimer_.interval(); }
    void setSaveDelay(int milliseconds) { saveTimer_.setInterval(milliseconds); }

    // The JSON document of the whole file for the given state: the reference
    // form of what the saves write (MetadataFileEncoder gives its bytes).
    static Json fileContents(const Entries &entries, const ProjectAppearances &appearances,
                             const IncludedJournalPages &includedJournalPages = {});

Q_SIGNALS:
    void entriesChanged();
    void projectAppearancesChanged();
    // A background load is in (whether the file held anything or not).
    void loaded();
    // A save finished writing the file (see hasSaved).
    void saved();
    // A save could not write the file, for `reason`; the records stay in
    // memory and the next change saves again.
    void saveFailed(const QString &filePath, const QString &reason);

private:
    struct LoadOutcome {
        bool read = false;
        MetadataFileContents contents;
        bool writeBlocked = false;
    };
    void finishLoad(const LoadOutcome &outcome);
    // While a background load runs, keeps `change` to be made again on the
    // records read.
    // (A template, so that the change is wrapped and kept only while a
    // load runs: rule runs make tens of thousands of changes.)
    template <typename Change> void keepWhileLoading(Change &&change)
    {
        if (loading_) {
            // Made again once the records are in: no save before then takes it.
            ++revision_;
            changesWhileLoading_.append(std::function<void()>(std::forward<Change>(change)));
        }
    }

    void update(const QString &id, const std::function<void(CaptureMetadata &)> &change);
    // Notifies and schedules the save, or notes the change for the batch.
    void recordChange();
    void saveInBackground();
    static bool writeFile(const JsonStoreFile &file, const Entries &entries, const ProjectAppearances &appearances,
                          const IncludedJournalPages &includedJournalPages, QString *error);
    // The write numbered `write`, whose snapshot was taken at `revision`
    // and named `includedJournalPages`, is on disk.
    void noteSaved(quint64 write, quint64 revision, const IncludedJournalPages &includedJournalPages);

    Entries entries_;
    ProjectAppearances projectAppearances_;
    IncludedJournalPages includedJournalPages_;
    IncludedJournalPages journalPagesInFile_;
    JsonStoreFile file_;
    const Clock &clock_;
    QTimer saveTimer_;
    // One thread, so background writes land in the order they were started.
    QThreadPool savePool_;
    ChangeBatch batch_;

    bool loading_ = false;
    QFuture<LoadOutcome> load_;
    // The records read, as `entriesSnapshot` hands them out while loading.
    QFuture<Entries> loadedEntries_;
    // Applies the load on this thread once it is in. A watcher, not
    // `then(this, …)`: Qt 6.4 checks such a continuation's object on the
    // worker, unguarded, and calls into it even while it is being
    // destroyed. The watcher is let go under the future's own lock, and its
    // pending word dies with it.
    QFutureWatcher<Entries> loadWatcher_;
    QList<std::function<void()>> changesWhileLoading_;
    // A delayed save came due while loading: it is made once the load is in.
    bool saveAfterLoad_ = false;
    quint64 revision_ = 0;
    // What the file holds: the revision of the snapshot the last finished save wrote.
    quint64 savedRevision_ = 0;
    // Writes are numbered as their snapshots are taken, so that the word of
    // a background write heard after a later synchronous one changes
    // nothing of what the file is known to name.
    quint64 writesStarted_ = 0;
    quint64 lastWriteHeard_ = 0;
};

} // namespace glimora
