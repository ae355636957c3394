// Managing rules: saving one from the editor, switching it on or off,
// deleting it, deciding whether the captures it would act on can be counted
// yet, asking about the scope of an existing backlog, storing and running it,
// and the short report on the rule's row.
//
// While a scan or a Desktop synchronisation runs (or none has finished yet)
// counts would be wrong, so the rule waits as the pending rule and is checked
// again when the run ends; a report that is ready meanwhile is held back
// until then.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "library/background_rule_run.h"
#include "library/capture_columns.h"
#include "model/collection.h"
#include "platform/freed_memory.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "statistics/analytics.h"

namespace glimora {

namespace {

RuleConditionKind conditionKind(const CaptureRuleCondition &condition)
{
    switch (condition.kind()) {
    case CaptureRuleCondition::Kind::sourceDomainEquals:
        return RuleConditionKind::sourceDomainEquals;
    case CaptureRuleCondition::Kind::sourceDomainContains:
        return RuleConditionKind::sourceDomainContains;
    case CaptureRuleCondition::Kind::isDesktopScreenshot:
        return RuleConditionKind::isScreenshot;
    case CaptureRuleCondition::Kind::formatIs:
        return RuleConditionKind::formatIs;
    case CaptureRuleCondition::Kind::shapeIs:
        return RuleConditionKind::shapeIs;
    case CaptureRuleCondition::Kind::fileSizeGreaterThanMB:
        break;
    }
    return RuleConditionKind::fileSizeGreaterThan;
}

RuleActionKind actionKind(const CaptureRuleAction &action)
{
    switch (action.kind()) {
    case CaptureRuleAction::Kind::moveToProject:
        return RuleActionKind::moveToProject;
    case CaptureRuleAction::Kind::addToCollection:
        return RuleActionKind::addToCollection;
    case CaptureRuleAction::Kind::addTag:
        return RuleActionKind::addTag;
    case CaptureRuleAction::Kind::favourite:
        break;
    }
    return RuleActionKind::favourite;
}

RuleScopeKind scopeKind(CaptureRule::Scope scope)
{
    return scope == CaptureRule::Scope::futureOnly ? RuleScopeKind::futureOnly : RuleScopeKind::existingAndFuture;
}

bool sameConditionAndAction(const CaptureRule &a, const CaptureRule &b)
{
    return a.condition == b.condition && a.action == b.action;
}

QString reportText(int count, const CaptureRuleAction &action)
{
    if (count == 0)
        return localize(QStringLiteral("No matching captures"));
    const QString captures = localize(QStringLiteral("%lld captures"), {qlonglong(count)});
    switch (action.kind()) {
    case CaptureRuleAction::Kind::moveToProject:
        return localize(QStringLiteral("Moved %@"), {captures});
    case CaptureRuleAction::Kind::addToCollection:
        return localize(QStringLiteral("Added %@ to the Collection"), {captures});
    case CaptureRuleAction::Kind::addTag:
        return localize(QStringLiteral("Added tag to %@"), {captures});
    case CaptureRuleAction::Kind::favourite:
        break;
    }
    return localize(QStringLiteral("Added %@ to Favorites"), {captures});
}

// Calls `visit` with the index in the columns (library captures, then the
// Desktop ones) of each capture satisfying the rule's condition, optionally
// only those it has not marked. The columns keep each capture's source
// host, so no URL is parsed, and the marks are read in place.
template <typename Visit>
void forEachRuleMatch(CaptureColumns &all, const MetadataStore::Entries &entries, const CaptureRule &rule,
                      bool unappliedOnly, const Visit &visit)
{
    const CaptureRuleCondition::Matcher matcher(rule.condition);
    const QString idText = uuidText(rule.id);
    static const std::optional<QString> noHost;
    for (qsizetype index = 0; index < all.size(); ++index) {
        const Capture &capture = all.capture(index);
        if (!matcher.matches(capture, matcher.needsHost() ? all.sourceHost(index) : noHost))
            continue;
        if (unappliedOnly) {
            const auto record = entries.constFind(capture.id);
            if (record != entries.cend() && record->appliedRuleIDs.contains(idText))
                continue;
        }
        visit(index);
    }
}

} // namespace

// ---- Matches and readiness --------------------------------------------------

QList<Capture> LibraryViewModel::ruleMatches(const CaptureRule &rule, bool unappliedOnly) const
{
    CaptureColumns &all = columns();
    QList<Capture> matches;
    forEachRuleMatch(all, metadata_->entries(), rule, unappliedOnly,
                     [&](qsizetype index) { matches.append(all.capture(index)); });
    return matches;
}

QList<Capture> LibraryViewModel::unappliedRuleMatches(const CaptureRule &rule) const
{
    return ruleMatches(rule, /*unappliedOnly=*/true);
}

QList<Capture> LibraryViewModel::allRuleMatches(const CaptureRule &rule) const
{
    return ruleMatches(rule, /*unappliedOnly=*/false);
}

LibraryViewModel::RuleReadiness LibraryViewModel::ruleReadiness(const CaptureRule &rule) const
{
    // A Desktop-screenshot rule never looks at the library folder.
    const bool readsLibrary = rule.condition.kind() != CaptureRuleCondition::Kind::isDesktopScreenshot;
    if (readsLibrary) {
        if (phase_ == Phase::folderUnavailable || didFailInitialScan_) {
            return RuleReadiness::blocked(localize(QStringLiteral(
                "Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule "
                "matches. Try again once your library has loaded.")));
        }
        // Moving files holds the scans back: counts wait for the rescan
        // that ends it.
        if (!lastScanDate_ || isScanning_ || areFilesMoving())
            return RuleReadiness::wait();
    }
    switch (desktopConnection_.kind()) {
    case DesktopConnection::Case::connected:
        if (!desktopLastScanDate_ || isSyncingDesktop_)
            return RuleReadiness::wait();
        return RuleReadiness::ready();
    case DesktopConnection::Case::needsReconnect:
        return RuleReadiness::blocked(localize(QStringLiteral(
            "Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule "
            "matches. Reconnect your Desktop and try again.")));
    case DesktopConnection::Case::disconnected:
        break;
    }
    return RuleReadiness::ready();
}

bool LibraryViewModel::isRulePending(const QUuid &id) const
{
    return pendingRule_ && pendingRule_->id == id;
}

LibraryViewModel::RuleChangeKind LibraryViewModel::ruleChangeKind(const CaptureRule &rule) const
{
    const std::optional<CaptureRule> stored = ruleStore_->ruleWithID(rule.id);
    if (!stored)
        return RuleChangeKind::created;
    if (sameConditionAndAction(rule, *stored) && !stored->isEnabled && rule.isEnabled)
        return RuleChangeKind::reenabled;
    return RuleChangeKind::edited;
}

int LibraryViewModel::countRuleMatches(const CaptureRule &rule, RuleChangeKind kind) const
{
    // Counted in place: copying tens of thousands of matches into a list
    // only to count them would cost the editor's Save more than matching.
    CaptureColumns &all = columns();
    int count = 0;
    forEachRuleMatch(all, metadata_->entries(), rule, /*unappliedOnly=*/kind != RuleChangeKind::edited,
                     [&](qsizetype index) {
                         if (kind != RuleChangeKind::reenabled || isInRuleScope(rule, all.capture(index)))
                             count += 1;
                     });
    return count;
}

// ---- Saving -----------------------------------------------------------------

std::optional<QString> LibraryViewModel::saveRule(const CaptureRule &rule)
{
    try {
        RuleStore::StoreError::checkedName(rule.name);
    } catch (const RuleStore::StoreError &error) {
        return error.description();
    }

    const std::optional<CaptureRule> stored = ruleStore_->ruleWithID(rule.id);
    // Only the name or the switch changed: nothing new to count or ask.
    if (stored && sameConditionAndAction(rule, *stored))
        return applyRule(rule, stored->scope, stored->activeFrom, /*resetApplied=*/false);
    if (rule.isEnabled)
        return checkRule(rule);
    // Saved switched off: a changed condition or action starts afresh later.
    return applyRule(rule, stored ? stored->scope : CaptureRule::Scope::existingAndFuture,
                     stored ? stored->activeFrom : clock_->now(), /*resetApplied=*/stored.has_value());
}

std::optional<QString> LibraryViewModel::checkRule(const CaptureRule &rule)
{
    const RuleChangeKind kind = ruleChangeKind(rule);
    const RuleReadiness readiness = ruleReadiness(rule);
    switch (readiness.kind()) {
    case RuleReadiness::Case::blocked:
        setPendingRule(std::nullopt);
        removeRuleActivity(rule.id);
        return readiness.reason();
    case RuleReadiness::Case::wait:
        // Not stored yet: the check runs again when the scan ends.
        setPendingRule(rule);
        modifyRuleActivity([&](QHash<QUuid, RuleActivity> &activity) { activity.insert(rule.id, RuleActivity::checking()); });
        return std::nullopt;
    case RuleReadiness::Case::ready:
        break;
    }

    setPendingRule(std::nullopt);
    const int count = countRuleMatches(rule, kind);
    if (count > 0) {
        setActiveModal(Modal::ruleScope(rule, count));
        return std::nullopt;
    }

    CaptureRule::Scope scope = CaptureRule::Scope::existingAndFuture;
    Date activeFrom = clock_->now();
    if (kind == RuleChangeKind::reenabled) {
        // A rule switched back on keeps the scope it was stored with.
        if (const std::optional<CaptureRule> stored = ruleStore_->ruleWithID(rule.id)) {
            scope = stored->scope;
            activeFrom = stored->activeFrom;
        }
    }
    return applyRule(rule, scope, activeFrom, /*resetApplied=*/kind == RuleChangeKind::edited);
}

std::optional<QString> LibraryViewModel::applyRule(const CaptureRule &rule, CaptureRule::Scope scope,
                                                   Date activeFrom, bool resetApplied)
{
    CaptureRule scoped = rule;
    scoped.scope = scope;
    scoped.activeFrom = activeFrom;
    const bool wasStored = ruleStore_->ruleWithID(rule.id).has_value();

    CaptureRule stored;
    try {
        stored = ruleStore_->upsert(scoped);
    } catch (const RuleStore::StoreError &error) {
        track(AnalyticsEvent::errorShown(AnalyticsError::rules(AnalyticsErrorRulesCode::ruleFailed)));
        return error.description();
    }

    track(AnalyticsEvent::ruleSaved(conditionKind(stored.condition), actionKind(stored.action), scopeKind(scope),
                                    wasStored));
    analytics_->reachMilestone(Milestone::firstMeaningfulUse);

    if (resetApplied)
        metadata_->removeAppliedRule(uuidText(stored.id));
    setActiveModal(std::nullopt);

    if (!stored.isEnabled) {
        removeRuleActivity(stored.id);
        return std::nullopt;
    }

    modifyRuleActivity([&](QHash<QUuid, RuleActivity> &activity) { activity.insert(stored.id, RuleActivity::applying()); });
    // Over the whole library this takes longer than a frame: the run is
    // worked out on a worker, and the row says "Applying rule…" until its
    // batch is applied and reported. A run already under way takes this
    // rule in by being worked out again.
    BackgroundRuleRun *run = activeRuleRun();
    if (run) {
        run->inputsChanged();
    } else {
        const auto take = [this] {
            return takeRuleRunSnapshot(*this, [this](const QString &name) { return isKnownProjectName(name); });
        };
        const auto landed = [this](BackgroundRuleRun &done) {
            if (done.hasFailed()) {
                // Nothing changed: the rules act on these captures at the next scan.
                for (const BackgroundRuleRun::Report &report : done.reports())
                    removeRuleActivity(report.first);
                done.abandon();
                return;
            }
            if (!done.planHolds())
                return done.restart();
            // Worked out from records a background load is about to replace:
            // again once they are in.
            if (metadata_->isLoading()) {
                QObject::connect(metadata_.get(), &MetadataStore::loaded, &done, [&done] { done.restart(); },
                                 Qt::SingleShotConnection);
                return;
            }
            // File work holds the rules back, as it holds back the rules of
            // scans, until the rescan after it lists where its files went
            // (and the commands waiting behind it have run): that rescan
            // asks again. A plan worked out from the old paths would act on
            // files that are no longer there.
            if (mustFileCommandWait())
                return done.waitForFiles();
            const QList<BackgroundRuleRun::Report> reports = done.reports();
            done.beginFinishing();
            const QHash<QUuid, int> counts = applyRules();
            // The worker's transient tables of a run over the whole library
            // go back to the system, as after a scan.
            FreedMemory::releaseSoon();
            for (const auto &[id, action] : reports) {
                // A rule switched off or deleted meanwhile has no row to report on.
                const std::optional<CaptureRule> current = ruleStore_->ruleWithID(id);
                if (!current || !current->isEnabled)
                    continue;
                const int count = counts.value(id, 0);
                // A run whose files are moving reports once they are listed
                // where they went.
                if (isScanning_ || isSyncingDesktop_ || areFilesMoving())
                    pendingRuleReport_ = PendingRuleReport{id, action, count};
                else
                    finishRuleActivity(count, action, id);
            }
        };
        run = new BackgroundRuleRun(*this, take, landed);
        ruleRun_ = run;
    }
    run->addReport(stored.id, stored.action);
    return std::nullopt;
}

BackgroundRuleRun *LibraryViewModel::activeRuleRun() const
{
    return ruleRun_ && !ruleRun_->hasEnded() ? ruleRun_.data() : nullptr;
}

// ---- Reports ----------------------------------------------------------------

void LibraryViewModel::finishRuleActivity(int count, const CaptureRule::Action &action, const QUuid &id)
{
    const QString text = reportText(count, action);
    modifyRuleActivity([&](QHash<QUuid, RuleActivity> &activity) { activity.insert(id, RuleActivity::finished(text)); });

    // The timer belongs to the model: a model that is gone clears nothing.
    ruleActivityTasks_[id].cancel();
    ruleActivityTasks_[id] = TaskHandle::delayed(this, timings_.ruleReportDuration, [this, id] { removeRuleActivity(id); });
}

void LibraryViewModel::removeRuleActivity(const QUuid &id)
{
    modifyRuleActivity([&](QHash<QUuid, RuleActivity> &activity) { activity.remove(id); });
}

void LibraryViewModel::continuePendingRule()
{
    if (!pendingRule_)
        return;
    const CaptureRule rule = *pendingRule_;
    if (ruleReadiness(rule).kind() == RuleReadiness::Case::wait)
        return;
    if (const std::optional<QString> text = checkRule(rule))
        setErrorMessage(text);
}

void LibraryViewModel::deliverPendingRuleReport()
{
    if (!pendingRuleReport_ || isScanning_ || isSyncingDesktop_ || areFilesMoving())
        return;
    const PendingRuleReport report = *std::exchange(pendingRuleReport_, std::nullopt);
    finishRuleActivity(report.count, report.action, report.id);
}

// ---- Switching and deleting -------------------------------------------------

void LibraryViewModel::setRuleEnabled(bool enabled, const CaptureRule &rule)
{
    track(AnalyticsEvent::ruleChanged(enabled ? RuleChangeAction::enabled : RuleChangeAction::disabled));
    if (enabled) {
        CaptureRule switchedOn = rule;
        switchedOn.isEnabled = true;
        if (const std::optional<QString> text = checkRule(switchedOn))
            setErrorMessage(text);
        return;
    }
    // A pending check and a clearing task are left to run their course.
    ruleStore_->setEnabled(false, rule.id);
    removeRuleActivity(rule.id);
}

void LibraryViewModel::deleteRule(const QUuid &id)
{
    track(AnalyticsEvent::ruleChanged(RuleChangeAction::deleted));
    if (const auto task = ruleActivityTasks_.find(id); task != ruleActivityTasks_.end()) {
        task->cancel();
        ruleActivityTasks_.erase(task);
    }
    removeRuleActivity(id);
    // The applied marks stay in the metadata.
    ruleStore_->deleteRule(id);
}

} // namespace glimora
