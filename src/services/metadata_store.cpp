/*
 * Keeps per-capture records and per-project appearances in memory, and loads and saves them as one
 * JSON file. Changes to a record mostly pass through update(), which hands real differences to
 * recordChange() to count a revision, signal observers and start the save timer. When the timer
 * fires, a snapshot of the maps is written on a one-thread pool, while save() writes on the
 * calling thread after waiting for any load and earlier write. During a background load, changes
 * act on the current maps at once and are also kept, so that finishLoad() can repeat them on the
 * records read. Revision and write numbers tell which state the file holds.
 */
#include "services/metadata_store.h"

#include "foundation/app_paths.h"
#include "model/capture.h"
#include "model/capture_text_limits.h"
#include "services/metadata_file_encoder.h"
#include "services/rule_outcome_record.h"

#include <algorithm>
#include <utility>

#include <QSignalBlocker>
#include <QtConcurrent/QtConcurrentRun>

namespace glimora {

namespace {

constexpr const char *unreadableMessage = "Metadata file unreadable: %s";
constexpr const char *saveFailedMessage = "Could not save metadata: %s";

// The plain comparison settles most equal texts cheaply. The second one catches texts that differ
// only in composition: "é" as U+00E9 and "e" followed by U+0301 both become U+00E9 in form C.
bool equalIgnoringCase(const QString &a, const QString &b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    return a.normalized(QString::NormalizationForm_C)
               .compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive)
        == 0;
}

QString folderKey(const QUrl &folder)
{
    return Capture::standardizedPath(folder.toLocalFile());
}

} // namespace

MetadataStore::MetadataStore(const QString &fileURL, const Clock &clock, QObject *parent)
    : QObject(parent)
    , file_(fileURL, clock)
    , clock_(clock)
{
    saveTimer_.setSingleShot(true);
    saveTimer_.setTimerType(Qt::PreciseTimer);
    saveTimer_.setInterval(defaultSaveDelayMs);
    connect(&saveTimer_, &QTimer::timeout, this, &MetadataStore::saveInBackground);
    // One thread makes background saves run in the order they were started, so an older snapshot
    // cannot overwrite a newer one.
    savePool_.setMaxThreadCount(1);
    // The watcher follows the continuation's future, but the outcome is read from load_, which has
    // finished by the time its continuation has. finishLoad thus runs from this object's event
    // loop, unless waitForLoad got there first.
    connect(&loadWatcher_, &QFutureWatcherBase::finished, this, [this] { finishLoad(load_.result()); });
}

MetadataStore::~MetadataStore()
{
    // A pending delayed save dies with the store; a write already under way
    // is finished so that the file is never left to a half-gone object.
    saveTimer_.stop();
    // The running write posts its word to this object, so the object must outlive the write.
    waitForBackgroundSave();
}

QString MetadataStore::defaultFileURL()
{
    const QString folder = AppPaths::applicationSupportFolder();
    // Without the check, an empty folder would give "/library-metadata.json", a path at the root
    // of the disk.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/library-metadata.json");
}

// Replaces the whole map. Equal entries cause neither a signal nor a new revision, and no save is
// scheduled here, unlike the changes that go through recordChange().
void MetadataStore::setEntries(const Entries &entries)
{
    keepWhileLoading([this, entries] { setEntries(entries); });
    const bool changed = entries != entries_;
    entries_ = entries;
    if (changed) {
        ++revision_;
        Q_EMIT entriesChanged();
    }
}

void MetadataStore::setProjectAppearances(const ProjectAppearances &appearances)
{
    keepWhileLoading([this, appearances] { setProjectAppearances(appearances); });
    const bool changed = appearances != projectAppearances_;
    projectAppearances_ = appearances;
    if (changed) {
        ++revision_;
        Q_EMIT projectAppearancesChanged();
    }
}

// Reads on the calling thread. If the read fails, the maps stay as they were. The saved revision
// is set last because both setters may raise revision_; taken earlier, it would make the freshly
// read state look unsaved.
void MetadataStore::load()
{
    MetadataFileContents contents;
    const bool loaded = file_.loadBytes(
        [&](const QByteArray &bytes) { contents = MetadataFileDecoder::decode(bytes); }, unreadableMessage);
    if (!loaded)
        return;
    setEntries(contents.entries);
    setProjectAppearances(contents.projectAppearances);
    includedJournalPages_ = contents.includedJournalPages;
    journalPagesInFile_ = contents.includedJournalPages;
    // The maps are what the file holds.
    savedRevision_ = revision_;
}

void MetadataStore::loadInBackground()
{
    if (loading_ || !file_.hasPath())
        return;
    loading_ = true;
    // The worker reads through its own copy of the file object and captures nothing of the store,
    // so it shares no state with changes made meanwhile. Whatever the read leaves in that copy,
    // such as a write block, has to travel back in the outcome.
    load_ = QtConcurrent::run([file = file_]() mutable {
        LoadOutcome outcome;
        outcome.read = file.loadBytes(
            [&](const QByteArray &bytes) { outcome.contents = MetadataFileDecoder::decode(bytes); }, unreadableMessage);
        outcome.writeBlocked = file.isWriteBlocked();
        return outcome;
    });
    // A future takes one continuation: the records for worker threads come
    // first, and the load is applied after them.
    loadedEntries_ = load_.then([](const LoadOutcome &outcome) {
        return outcome.read ? outcome.contents.entries : Entries();
    });
    // Always a later event, also when the read was over before this line:
    // whoever started the load can still make changes and connect first.
    loadWatcher_.setFuture(loadedEntries_);
}

// During a load this is the future of the records as the file holds them: changes made since the
// load began are not in it, and a failed read yields an empty map.
QFuture<MetadataStore::Entries> MetadataStore::entriesSnapshot() const
{
    if (!loading_)
        return QtFuture::makeReadyFuture(entries_);
    return loadedEntries_;
}

// Applies the load at once instead of waiting for the event loop to deliver the watcher's signal.
// That signal still arrives later and finds loading_ already false.
void MetadataStore::waitForLoad()
{
    if (!loading_)
        return;
    load_.waitForFinished();
    finishLoad(load_.result());
}

void MetadataStore::finishLoad(const LoadOutcome &outcome)
{
    // The continuation of a load already applied by waitForLoad.
    if (!loading_)
        return;
    // Cleared before the kept changes are repeated: they call the same public methods, which would
    // otherwise treat the load as still running and keep them again.
    loading_ = false;
    // The block was set on the worker's copy of the file object; file_ learns of it only here.
    if (outcome.writeBlocked)
        file_.blockWrites();
    const QList<std::function<void()>> changes = std::exchange(changesWhileLoading_, {});
    // After a failed read the kept changes are dropped, not repeated. They already acted on the
    // current maps when they were made, and a second toggleFavorite, for one, would undo the
    // first.
    if (outcome.read) {
        // Compared before the maps are replaced, against what observers have seen so far, early
        // changes included.
        const bool entriesDiffer = outcome.contents.entries != entries_;
        const bool appearancesDiffer = outcome.contents.projectAppearances != projectAppearances_;
        entries_ = outcome.contents.entries;
        projectAppearances_ = outcome.contents.projectAppearances;
        includedJournalPages_ = outcome.contents.includedJournalPages;
        journalPagesInFile_ = outcome.contents.includedJournalPages;
        {
            // The changes made early take their place on the records read
            // (each schedules the save as usual); observers hear once below.
            const QSignalBlocker quiet(this);
            for (const auto &change : changes)
                change();
        }
        // A kept change does not say which map it touched, so a single one is enough to send both
        // signals.
        if (entriesDiffer || !changes.isEmpty())
            Q_EMIT entriesChanged();
        if (appearancesDiffer || !changes.isEmpty())
            Q_EMIT projectAppearancesChanged();
    }
    // Set when the save timer fired during the load. The save starts its delay anew now that the
    // maps hold the file's records too.
    if (std::exchange(saveAfterLoad_, false))
        scheduleSave();
    Q_EMIT loaded();
}

CaptureMetadata MetadataStore::metadataFor(const QString &id) const
{
    return entries_.value(id);
}

// Runs the change on a copy and compares, so a change without effect causes no signal, revision or
// save. An id without a record starts from a default one, and a record that ends up default is
// removed, so the map holds no entry that says nothing.
void MetadataStore::update(const QString &id, const std::function<void(CaptureMetadata &)> &change)
{
    const CaptureMetadata current = metadataFor(id);
    CaptureMetadata changed = current;
    change(changed);
    if (changed == current)
        return;
    if (changed.isDefault())
        entries_.remove(id);
    else
        entries_.emplace(id, std::move(changed));
    recordChange();
}

// Every change raises the revision, also inside a batch, but an open batch holds back the signal
// and the save. performBatch passes this same method as the step that makes up for them.
void MetadataStore::recordChange()
{
    ++revision_;
    if (batch_.isOpen()) {
        batch_.noteChange();
        return;
    }
    Q_EMIT entriesChanged();
    scheduleSave();
}

void MetadataStore::performBatch(const std::function<void()> &changes)
{
    batch_.run(changes, [this] { recordChange(); });
}

void MetadataStore::markViewed(const QString &id)
{
    // The time is taken once, outside the kept change, so a repeat after the load records when the
    // capture was viewed and not when the load ended.
    const Date now = clock_.now();
    const auto view = [now](CaptureMetadata &record) { record.lastViewedAt = now; };
    keepWhileLoading([this, id, view] { update(id, view); });
    update(id, view);
}

void MetadataStore::toggleFavorite(const QString &id)
{
    keepWhileLoading([this, id] { toggleFavorite(id); });
    update(id, [](CaptureMetadata &record) { record.isFavorite = !record.isFavorite; });
}

void MetadataStore::setFavorite(bool value, const QString &id)
{
    keepWhileLoading([this, value, id] { setFavorite(value, id); });
    update(id, [&](CaptureMetadata &record) { record.isFavorite = value; });
}

void MetadataStore::markFavorite(const QString &id)
{
    setFavorite(true, id);
}

namespace {

// Appends the tag unless a present tag equals it ignoring letter case.
bool appendTag(CaptureMetadata &record, const QString &tag)
{
    for (const QString &existing : std::as_const(record.tags)) {
        if (equalIgnoringCase(existing, tag))
            return false;
    }
    record.tags.append(tag);
    return true;
}

} // namespace

// Tags are cut to CaptureTextLimits::maximumTagLength, whoever adds them (the
// inspector, Add Tag…, a rule), and notes that would grow past their limit
// likewise: what the views lay out stays bounded.
bool MetadataStore::addTag(const QString &givenTag, const QString &id)
{
    // Cut before the comparison with present tags: two long tags that differ only beyond the limit
    // count as the same tag.
    const QString tag = CaptureTextLimits::limitedTag(givenTag);
    keepWhileLoading([this, tag, id] { addTag(tag, id); });
    // The answer is about the records at hand. During a load, the repeat on the records read may
    // turn out differently, and its result goes nowhere.
    bool added = false;
    update(id, [&](CaptureMetadata &record) { added = appendTag(record, tag); });
    return added;
}

void MetadataStore::removeTag(const QString &tag, const QString &id)
{
    keepWhileLoading([this, tag, id] { removeTag(tag, id); });
    // If no tag matches, the record comes out unchanged and update() records nothing.
    update(id, [&](CaptureMetadata &record) {
        record.tags.removeIf([&](const QString &existing) { return canonicallyEqual(existing, tag); });
    });
}

void MetadataStore::appendAppliedRuleIDs(const QStringList &ruleIDs, const QString &id)
{
    if (ruleIDs.isEmpty())
        return;
    keepWhileLoading([this, ruleIDs, id] { appendAppliedRuleIDs(ruleIDs, id); });
    // Ids are appended without a check for repeats, so a record can list one rule several times;
    // removeAppliedRule removes every occurrence.
    update(id, [&](CaptureMetadata &record) { record.appliedRuleIDs.append(ruleIDs); });
}

void MetadataStore::applyRuleOutcome(const QStringList &tags, bool favourite, const QStringList &ruleIDs,
                                     const QString &id)
{
    keepWhileLoading([this, tags, favourite, ruleIDs, id] { applyRuleOutcome(tags, favourite, ruleIDs, id); });
    update(id, [&](CaptureMetadata &record) { applyRuleOutcomeToRecord(record, tags, favourite, ruleIDs); });
}

// Works on a bare record, without a store, signals or a save. The flag can only switch the
// favourite on: false leaves an earlier true alone. Tags already present, or repeated within the
// list, are skipped by appendTag.
void applyRuleOutcomeToRecord(CaptureMetadata &record, const QStringList &tags, bool favourite,
                              const QStringList &ruleIDs)
{
    for (const QString &tag : tags)
        appendTag(record, CaptureTextLimits::limitedTag(tag));
    if (favourite)
        record.isFavorite = true;
    record.appliedRuleIDs.append(ruleIDs);
}

void MetadataStore::setViewport(const QString &text, const QString &id)
{
    setText(TextField::viewport, text, id);
}

void MetadataStore::setText(TextField field, const QString &text, const QString &id)
{
    keepWhileLoading([this, field, text, id] { setText(field, text, id); });
    update(id, [&](CaptureMetadata &record) {
        switch (field) {
        // With a limit of L and stored notes of L+50, a new text of L+80 is cut to L+50, while one
        // of L+20 is kept whole because it is shorter than what is stored. With stored notes
        // within the limit, both are cut to L.
        case TextField::notes:
            // Notes may not grow past the limit; longer notes kept from
            // before it stay until they are shortened.
            record.notes = text.size() > CaptureTextLimits::maximumNotesLength && text.size() > record.notes.size()
                               ? CaptureTextLimits::cutToLength(text, std::max(CaptureTextLimits::maximumNotesLength,
                                                                             record.notes.size()))
                               : text;
            break;
        case TextField::sourceURL:
            record.sourceURL = text;
            break;
        case TextField::viewport:
            record.viewport = text;
            break;
        }
    });
}

void MetadataStore::setKind(std::optional<CaptureKind> kind, const QString &id)
{
    keepWhileLoading([this, kind, id] { setKind(kind, id); });
    update(id, [&](CaptureMetadata &record) { record.kind = kind; });
}

void MetadataStore::moveMetadata(const QString &oldID, const QString &newID)
{
    if (oldID == newID)
        return;
    keepWhileLoading([this, oldID, newID] { moveMetadata(oldID, newID); });
    const auto found = entries_.constFind(oldID);
    if (found == entries_.constEnd())
        return; // nothing to carry, and what is stored under newID stays
    // Copied before the removal, which would leave the iterator pointing at nothing. A record
    // already under newID is replaced.
    const CaptureMetadata record = *found;
    entries_.remove(oldID);
    entries_.insert(newID, record);
    recordChange();
}

void MetadataStore::moveMetadata(const QList<std::pair<QString, QString>> &moves)
{
    keepWhileLoading([this, moves] { moveMetadata(moves); });
    // All records are taken out before any is put back, so moves may cross. For A to B and B to A,
    // both records are lifted first and then swapped; in a single pass, A's record would overwrite
    // B's before B was read.
    QList<std::pair<QString, CaptureMetadata>> taken;
    for (const auto &[oldID, newID] : moves) {
        const auto found = entries_.constFind(oldID);
        if (found == entries_.constEnd() || oldID == newID)
            continue;
        taken.append({newID, *found});
        entries_.remove(oldID);
    }
    for (const auto &[newID, record] : std::as_const(taken))
        entries_.insert(newID, record);
    if (!taken.isEmpty())
        recordChange();
}

// Takes over a map prepared in advance, provided the current entries still share their data with
// the map it was prepared from, which means nothing has changed since. Otherwise, or during a
// load, the moves are made one by one on the current entries and the answer is false.
bool MetadataStore::moveMetadata(const QList<std::pair<QString, QString>> &moves, const Entries &from,
                                 const Entries &after)
{
    if (loading_ || !entries_.isSharedWith(from)) {
        moveMetadata(moves);
        return false;
    }
    // A result that still shares its data with its source contains no move, so there is nothing to
    // record.
    if (after.isSharedWith(from))
        return true;
    entries_ = after;
    recordChange();
    return true;
}

void MetadataStore::forget(const QString &id)
{
    forget(QSet<QString>{id});
}

void MetadataStore::forget(const QSet<QString> &ids)
{
    keepWhileLoading([this, ids] { forget(ids); });
    bool removed = false;
    // The removal stands on the left of the ||: on the right it would be skipped after the first
    // hit, and the remaining ids would keep their records.
    for (const QString &id : ids)
        removed = entries_.remove(id) || removed;
    if (removed)
        recordChange();
}

void MetadataStore::forget(const QSet<QString> &ids, const Entries &from, const Entries &without)
{
    if (loading_ || !entries_.isSharedWith(from)) {
        forget(ids);
        return;
    }
    // The prepared map is the source less the forgotten ids, so equal sizes mean that none of them
    // had a record.
    if (without.size() == from.size())
        return;
    entries_ = without;
    recordChange();
}

void MetadataStore::removeAppliedRule(const QString &ruleID)
{
    keepWhileLoading([this, ruleID] { removeAppliedRule(ruleID); });
    // Records are rewritten while the walk goes over a snapshot; the batch
    // makes the whole pass one change for observers however many records it
    // touches.
    const Entries snapshot = entries_;
    performBatch([&] {
        for (auto it = snapshot.constBegin(); it != snapshot.constEnd(); ++it) {
            if (!it->appliedRuleIDs.contains(ruleID))
                continue;
            // Edited apart from update(), but under the same rule: a record left with nothing but
            // defaults is removed rather than stored.
            CaptureMetadata record = *it;
            record.appliedRuleIDs.removeAll(ruleID);
            if (record.isDefault())
                entries_.remove(it.key());
            else
                entries_.emplace(it.key(), std::move(record));
            recordChange();
        }
    });
}

std::optional<ContainerAppearance> MetadataStore::appearanceForProject(const QString &folderPath) const
{
    const auto it = projectAppearances_.constFind(Capture::standardizedPath(folderPath));
    if (it == projectAppearances_.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<ContainerAppearance> MetadataStore::appearanceForProject(const QUrl &folder) const
{
    return appearanceForProject(folderKey(folder));
}

void MetadataStore::setAppearanceForProject(const ContainerAppearance &appearance, const QString &folderPath)
{
    keepWhileLoading([this, appearance, folderPath] { setAppearanceForProject(appearance, folderPath); });
    const QString key = Capture::standardizedPath(folderPath);
    const auto it = projectAppearances_.constFind(key);
    if (it != projectAppearances_.constEnd() && *it == appearance)
        return;
    // Does not go through recordChange(), which would signal the entries. An open batch therefore
    // does not hold back this signal or the save.
    projectAppearances_.insert(key, appearance);
    ++revision_;
    Q_EMIT projectAppearancesChanged();
    scheduleSave();
}

void MetadataStore::setAppearanceForProject(const ContainerAppearance &appearance, const QUrl &folder)
{
    setAppearanceForProject(appearance, folderKey(folder));
}

// No signal is sent, since neither map changes, but the revision rises because the file's content
// does.
void MetadataStore::includeJournalPages(const QStringList &pageNames)
{
    keepWhileLoading([this, pageNames] { includeJournalPages(pageNames); });
    if (!includedJournalPages_.add(pageNames))
        return;
    ++revision_;
    scheduleSave();
}

// Raises no revision and starts no save: the shorter list reaches the file with the next write
// made for another reason.
void MetadataStore::forgetJournalPages(const QStringList &pageNames)
{
    keepWhileLoading([this, pageNames] { forgetJournalPages(pageNames); });
    includedJournalPages_.remove(pageNames);
}

void MetadataStore::scheduleSave()
{
    // Starting a running timer restarts it, so a burst of changes leads to one save, a full delay
    // after the last of them.
    saveTimer_.start();
}

// The document form of the file. MetadataFileEncoder writes the same content directly as text, so
// a key added or renamed here must change there too. emplace keeps the first of two ids with equal
// UTF-8 forms, as the encoder does.
Json MetadataStore::fileContents(const Entries &entries, const ProjectAppearances &appearances,
                                 const IncludedJournalPages &includedJournalPages)
{
    Json captures = Json::object();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        captures.emplace(it.key().toStdString(), it->toJson());
    Json projects = Json::object();
    for (auto it = appearances.constBegin(); it != appearances.constEnd(); ++it)
        projects.emplace(it.key().toStdString(), it->toJson());
    Json root = Json::object();
    root["version"] = fileVersion;
    root["captures"] = std::move(captures);
    root["projects"] = std::move(projects);
    includedJournalPages.writeInto(root);
    return root;
}

// Uses only its arguments and constants, so the pool's thread can run it on a snapshot while the
// maps go on changing.
bool MetadataStore::writeFile(const JsonStoreFile &file, const Entries &entries,
                              const ProjectAppearances &appearances, const IncludedJournalPages &includedJournalPages,
                              QString *error)
{
    // The text goes to the file as it is made: tens of megabytes at tens of
    // thousands of records, never held whole.
    const auto encode = [&](const AtomicFile::Append &append) {
        return MetadataFileEncoder::encode(entries, appearances, fileVersion, append, includedJournalPages);
    };
    return file.write(encode, saveFailedMessage, error);
}

void MetadataStore::save()
{
    if (!file_.hasPath())
        return;
    // The file is read before anything overwrites it.
    waitForLoad();
    // A delayed save still under way holds an older state: let it land first.
    waitForBackgroundSave();
    QString error;
    // Numbered after both waits, so this write ranks above every background write before it.
    const quint64 write = ++writesStarted_;
    if (writeFile(file_, entries_, projectAppearances_, includedJournalPages_, &error))
        noteSaved(write, revision_, includedJournalPages_);
    else
        Q_EMIT saveFailed(file_.path(), error);
}

void MetadataStore::saveInBackground()
{
    if (!file_.hasPath())
        return;
    // Until the load is applied, the maps lack the file's records, and writing them would lose
    // those. finishLoad schedules the save instead.
    if (loading_) {
        saveAfterLoad_ = true;
        return;
    }
    // The copies share their data with the maps until the next change, so the
    // snapshot costs the GUI thread next to nothing.
    savePool_.start([this, file = file_, entries = entries_, appearances = projectAppearances_,
                     included = includedJournalPages_, revision = revision_, write = ++writesStarted_] {
        // Told on this object's thread; the word dies with the object (whose
        // destruction waits for this write).
        QString error;
        if (writeFile(file, entries, appearances, included, &error)) {
            // Queued to this object's thread, so the saved state is changed and the signals are
            // sent there, not on the pool's thread. The revision is the snapshot's: changes made
            // during the write stay unsaved.
            QMetaObject::invokeMethod(
                this, [this, write, revision, included] { noteSaved(write, revision, included); }, Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                this, [this, path = file.path(), error] { Q_EMIT saveFailed(path, error); }, Qt::QueuedConnection);
        }
    });
}

void MetadataStore::noteSaved(quint64 write, quint64 revision, const IncludedJournalPages &includedJournalPages)
{
    // A background save's word can come after a later synchronous save.
    savedRevision_ = std::max(savedRevision_, revision);
    // Suppose background write 3 ends and its word is queued, then save() does write 4 and is
    // noted at once. When word 3 arrives, 3 is not above 4, so its older page list does not
    // replace the one now in the file.
    if (write > lastWriteHeard_) {
        lastWriteHeard_ = write;
        journalPagesInFile_ = includedJournalPages;
    }
    Q_EMIT saved();
}

void MetadataStore::waitForBackgroundSave()
{
    savePool_.waitForDone();
}

} // namespace glimora
