#pragma once

#include "foundation/clock.h"
#include "model/capture_rule.h"
#include "services/json_store_file.h"
#include "services/serial_executor.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUuid>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>

namespace glimora {

// The user's capture rules as one ordered list (new rules at the end), kept
// in "rules.json". GUI thread only. Every change is visible at once; the file
// follows 0.4 s after the last change of a burst, and synchronously when
// `save` is called at termination. Work that moves files on the rules' behalf
// writes them first (saveInBackground), so that a rule that moved anything
// is on disk whatever ends the process.
class RuleStore : public QObject {
    Q_OBJECT

public:
    // Thrown by upsert; the description is the user text (plain English).
    class StoreError : public std::exception {
    public:
        enum class Case { emptyName, hiddenCharacters, nameTooLong };

        static StoreError emptyName() { return StoreError(Case::emptyName); }
        // The rule's name, normalized as it is stored, or the error for the
        // part of the name rule (NameRule) it breaks.
        static QString checkedName(const QString &name);
        Case errorCase() const { return case_; }
        QString description() const;
        const char *what() const noexcept override { return what_.constData(); }

    private:
        explicit StoreError(Case errorCase) : case_(errorCase), what_(description().toUtf8()) {}
        Case case_;
        QByteArray what_;
    };

    static constexpr int defaultSaveDelayMs = 400;
    static constexpr int fileVersion = 1;

    // Loads the file at once. An empty path keeps the store in memory only.
    explicit RuleStore(const QString &fileURL = defaultFileURL(), const Clock &clock = Clock::system(),
                       QObject *parent = nullptr);

    // "rules.json" in the application's data folder.
    static QString defaultFileURL();
    QString fileURL() const { return file_.path(); }

    const QList<CaptureRule> &rules() const { return rules_; }
    // An equal list is stored silently; any other assignment notifies. The
    // caller schedules the save (as the rule engine does after counting).
    void setRules(const QList<CaptureRule> &rules);

    // Reads the file; an unreadable one is logged, set aside and the store
    // starts empty. Called once, by construction.
    void load();
    // Writes the file now and returns once it is on disk (after a write
    // already handed to the store's thread).
    void save();
    // Writes the rules as they are now on the store's own thread, unless the
    // file already holds them, and drops the delayed save (this write covers
    // it). The future gives the cause when the write failed, nothing once the
    // file holds them. Writes land in the order they were asked for.
    QFuture<std::optional<QString>> saveInBackground();
    // Whether the file lacks a change made since it was read or last written.
    bool hasUnsavedChanges() const { return revision_ != writtenRevision_->load(); }
    // (Re)starts the delayed save.
    void scheduleSave();
    bool hasPendingSave() const { return saveTimer_.isActive(); }
    void cancelPendingSave() { saveTimer_.stop(); }
    int saveDelay() const { return saveTimer_.interval(); }
    void setSaveDelay(int milliseconds) { saveTimer_.setInterval(milliseconds); }

    // Leaves `counts` (rule → captures) out of the appliedCount the file
    // holds, until called again without them: the rule engine's marks of
    // those captures are not on disk yet (RuleCountsAwaitingMarks). Changed
    // amounts are a change the file must take.
    void withholdCounts(const QHash<QUuid, qint64> &counts);

    // The rules that may run now, in stored order: enabled, with a non-blank
    // name and a usable condition and action. Scope is the engine's business.
    QList<CaptureRule> activeRules() const;
    std::optional<CaptureRule> ruleWithID(const QUuid &id) const;

    // Stores the rule with its name trimmed, replacing the first rule with
    // its id in place or appending it; returns it as stored. Throws
    // StoreError for a blank name, changing nothing.
    CaptureRule upsert(const CaptureRule &rule);
    void setEnabled(bool value, const QUuid &id);
    void deleteRule(const QUuid &id);

Q_SIGNALS:
    void rulesChanged();
    // A write finished putting the rules in the file.
    void saved();
    // A write could not put them there, for `reason`; the rules stay in
    // memory and the next change writes again.
    void saveFailed(const QString &filePath, const QString &reason);

private:
    QByteArray encoded() const;
    // A change the file does not hold yet.
    void noteChange() { ++revision_; }
    // Tells how a write went, on this object's thread.
    void tellWritten(bool wrote, const QString &error);

    QList<CaptureRule> rules_;
    QHash<QUuid, qint64> withheldCounts_;
    JsonStoreFile file_;
    const Clock &clock_;
    QTimer saveTimer_;
    // Counts the changes; the file holds the rules as they were at
    // `writtenRevision_` (set by whichever thread wrote them).
    quint64 revision_ = 0;
    std::shared_ptr<std::atomic<quint64>> writtenRevision_ = std::make_shared<std::atomic<quint64>>(0);
    SerialExecutor writer_{QStringLiteral("Rule store writer")};
};

} // namespace glimora
