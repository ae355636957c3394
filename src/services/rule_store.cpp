/*
 * Holds the rule list in memory and brings it to a JSON file, at once or on a writer thread. Each
 * change raises revision_, and a successful write stores the revision it wrote in
 * writtenRevision_; the two differ while the file is behind. upsert, setEnabled and deleteRule
 * also start the delayed save, whereas setRules and withholdCounts leave saving to their caller.
 * Both ways of writing take their bytes from encoded and report through tellWritten.
 */
#include "services/rule_store.h"

#include "foundation/app_paths.h"
#include "foundation/name_rule.h"

#include <algorithm>

namespace glimora {

namespace {

constexpr const char *unreadableMessage = "Rules file unreadable: %s";
constexpr const char *saveFailedMessage = "Could not save rules: %s";

} // namespace

QString RuleStore::StoreError::description() const
{
    switch (case_) {
    case Case::emptyName:
        return QStringLiteral("Please give the rule a name.");
    case Case::hiddenCharacters:
        return NameRule::description(NameRule::Fault::hiddenCharacters);
    case Case::nameTooLong:
        return NameRule::description(NameRule::Fault::tooLong);
    }
    return {};
}

QString RuleStore::StoreError::checkedName(const QString &name)
{
    // The fault is looked for in the normalized text, and that same text is returned, so what
    // passed the check is what gets stored.
    const QString normalized = NameRule::normalized(name);
    if (const auto fault = NameRule::faultOf(normalized)) {
        switch (*fault) {
        case NameRule::Fault::blank:
            throw StoreError(Case::emptyName);
        case NameRule::Fault::hiddenCharacters:
            throw StoreError(Case::hiddenCharacters);
        case NameRule::Fault::tooLong:
            throw StoreError(Case::nameTooLong);
        }
    }
    return normalized;
}

RuleStore::RuleStore(const QString &fileURL, const Clock &clock, QObject *parent)
    : QObject(parent)
    , file_(fileURL, clock)
    , clock_(clock)
{
    saveTimer_.setSingleShot(true);
    saveTimer_.setTimerType(Qt::PreciseTimer);
    saveTimer_.setInterval(defaultSaveDelayMs);
    // A debounced save waits for the disk on the store's own thread, never
    // on the GUI thread that edits the rules.
    connect(&saveTimer_, &QTimer::timeout, this, [this] { (void)saveInBackground(); });
    load();
}

QString RuleStore::defaultFileURL()
{
    // An empty folder must give an empty path, which means memory only; appending to it would name
    // "/rules.json" at the root of the file system.
    const QString folder = AppPaths::applicationSupportFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/rules.json");
}

void RuleStore::setRules(const QList<CaptureRule> &rules)
{
    const bool changed = rules != rules_;
    rules_ = rules;
    if (changed) {
        // Counted before the signal, so a slot that asks hasUnsavedChanges already sees the
        // change.
        noteChange();
        Q_EMIT rulesChanged();
    }
}

void RuleStore::load()
{
    // Filled apart from rules_, so a read that fails halfway leaves no partial list behind.
    QList<CaptureRule> loaded;
    const Date now = clock_.now();
    const bool ok = file_.load(
        [&](const Json &root) {
            json::requireObject(root, {});
            // The version is never looked at, but it is an integer.
            json::decodeIfPresent<qint64>(root, "version");
            // A missing or null "rules" counts as an empty list; a value of another type goes to
            // requireArray.
            if (const auto it = root.find("rules"); it != root.end() && !it->is_null()) {
                json::requireArray(*it, QStringLiteral("rules"));
                qsizetype index = 0;
                for (const auto &item : *it)
                    loaded.append(CaptureRule::fromJson(item, now, QStringLiteral("rules[%1]").arg(index++)));
            }
        },
        unreadableMessage);
    if (ok)
        setRules(loaded);
    // What was read is what the file holds.
    writtenRevision_->store(revision_);
}

// Replaces the earlier amounts as a whole: a rule absent from `counts` is written with its full
// count again. The rules in memory keep their counts, so rulesChanged is not emitted.
void RuleStore::withholdCounts(const QHash<QUuid, qint64> &counts)
{
    if (counts == withheldCounts_)
        return;
    withheldCounts_ = counts;
    noteChange();
}

QByteArray RuleStore::encoded() const
{
    Json array = Json::array();
    for (const CaptureRule &rule : std::as_const(rules_)) {
        const auto withheld = withheldCounts_.constFind(rule.id);
        if (withheld == withheldCounts_.cend()) {
            array.push_back(rule.toJson());
            continue;
        }
        CaptureRule written = rule;
        // With 12 applied and 5 withheld the file gets 7; with 3 applied and 5 withheld it gets 0,
        // never a negative count.
        written.appliedCount = std::max<qint64>(0, rule.appliedCount - *withheld);
        array.push_back(written.toJson());
    }
    const Json root = {{"version", fileVersion}, {"rules", std::move(array)}};
    return json::encodePretty(root);
}

void RuleStore::save()
{
    if (!file_.hasPath())
        return;
    // A write handed to the store's thread must not land after this one.
    writer_.waitForIdle();
    QString error;
    const bool wrote = file_.write(encoded(), saveFailedMessage, &error);
    // After a failed write the old revision stays, so hasUnsavedChanges remains true and a later
    // saveInBackground tries again.
    if (wrote)
        writtenRevision_->store(revision_);
    tellWritten(wrote, error);
}

void RuleStore::tellWritten(bool wrote, const QString &error)
{
    if (wrote)
        Q_EMIT saved();
    else
        Q_EMIT saveFailed(file_.path(), error);
}

QFuture<std::optional<QString>> RuleStore::saveInBackground()
{
    // A store without a path answers as if nothing were left to write: a finished future holding
    // no error.
    if (!file_.hasPath() || !hasUnsavedChanges())
        return QtFuture::makeReadyFuture(std::optional<QString>());
    saveTimer_.stop();
    // Bytes and revision are copied together on the calling thread, so the writer never reads
    // rules_. If revision 5 is being written while an edit makes it 6, the writer stores 5 and the
    // store still counts as unsaved.
    return writer_.submit<std::optional<QString>>(
        [this, file = file_, bytes = encoded(), revision = revision_, written = writtenRevision_](
            QPromise<std::optional<QString>> &promise) {
            QString error;
            const bool wrote = file.write(bytes, saveFailedMessage, &error);
            if (wrote)
                written->store(revision);
            // Told before the result: whoever waits for it hears of the
            // failure after the store's own word. The word dies with the
            // store, whose destruction waits for this write.
            QMetaObject::invokeMethod(this, [this, wrote, error] { tellWritten(wrote, error); }, Qt::QueuedConnection);
            promise.addResult(wrote ? std::optional<QString>() : std::optional<QString>(error));
        });
}

void RuleStore::scheduleSave()
{
    // Starting a running timer restarts it: with the default delay, changes at 0 and 300 ms lead
    // to one save at 700 ms.
    saveTimer_.start();
}

QList<CaptureRule> RuleStore::activeRules() const
{
    QList<CaptureRule> active;
    for (const CaptureRule &rule : rules_) {
        // The name is tested here too, because setRules takes a list without checking its names.
        if (rule.isEnabled && !rule.name.trimmed().isEmpty() && rule.condition.isUsable() && rule.action.isUsable())
            active.append(rule);
    }
    return active;
}

std::optional<CaptureRule> RuleStore::ruleWithID(const QUuid &id) const
{
    for (const CaptureRule &rule : rules_) {
        if (rule.id == id)
            return rule;
    }
    return std::nullopt;
}

CaptureRule RuleStore::upsert(const CaptureRule &rule)
{
    // Comes first because it may throw; up to here neither the list nor the revision has been
    // touched.
    const QString name = StoreError::checkedName(rule.name);
    CaptureRule stored = rule;
    stored.name = name;
    const auto existing =
        std::find_if(rules_.begin(), rules_.end(), [&](const CaptureRule &candidate) { return candidate.id == rule.id; });
    if (existing != rules_.end())
        *existing = stored;
    else
        rules_.append(stored);
    // There is no comparison with the old rule, so storing an identical one still notifies and
    // schedules a write.
    noteChange();
    Q_EMIT rulesChanged();
    scheduleSave();
    return stored;
}

void RuleStore::setEnabled(bool value, const QUuid &id)
{
    const auto rule =
        std::find_if(rules_.begin(), rules_.end(), [&](const CaptureRule &candidate) { return candidate.id == id; });
    // An unknown id or an unchanged value ends here without a signal or a save.
    if (rule == rules_.end() || rule->isEnabled == value)
        return;
    rule->isEnabled = value;
    noteChange();
    Q_EMIT rulesChanged();
    scheduleSave();
}

void RuleStore::deleteRule(const QUuid &id)
{
    const qsizetype removed = rules_.removeIf([&](const CaptureRule &rule) { return rule.id == id; });
    if (removed > 0)
        noteChange();
    // Emitted even when no rule had this id; only a real removal raises the revision and starts
    // the delayed save.
    Q_EMIT rulesChanged();
    if (removed > 0)
        scheduleSave();
}

} // namespace glimora
