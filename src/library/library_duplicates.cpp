// Duplicate checking: when a check is due, one check at a time with at most
// one follow-up pass, installing the groups, and keeping the digest cache to
// the examined files.

#include "library/library_view_model.h"

#include "foundation/log.h"
#include "library/failure_description.h"
#include "library/future_outcome.h"
#include "services/duplicate_finder.h"
#include "services/file_hash_store.h"
#include "statistics/analytics.h"
#include "statistics/analytics_buckets.h"

namespace glimora {

bool LibraryViewModel::needsDuplicateCheck() const
{
    // The date is when the last completed check started, so anything that
    // landed while it ran makes its result stale.
    if (!duplicatesScannedAt_)
        return true;
    if (lastScanDate_ && *lastScanDate_ > *duplicatesScannedAt_)
        return true;
    if (desktopLastScanDate_ && *desktopLastScanDate_ > *duplicatesScannedAt_)
        return true;
    return false;
}

void LibraryViewModel::refreshDuplicatesIfNeeded()
{
    // Only for the section someone looks at; the review asks again when it
    // is shown.
    if (sidebarSelection_ == SidebarItem::smart(SmartSection::duplicates))
        refreshDuplicates(/*manual=*/false);
}

void LibraryViewModel::refreshDuplicates(bool manual)
{
    if (!manual && !needsDuplicateCheck())
        return;
    if (isFindingDuplicates_) {
        // However many requests arrive meanwhile, they make one more pass.
        duplicatesNeedAnotherPass_ = true;
        return;
    }

    duplicateTask_.cancel();
    setIsFindingDuplicates(true);
    const Date startedAt = clock_->now();
    // A snapshot: captures that change during the check do not affect it.
    const QList<Capture> examined = captures_ + desktopCaptures_;

    TaskHandle task = TaskHandle::make();
    QFuture<QList<DuplicateGroup>> future =
        findDuplicates_ ? findDuplicates_(examined) : duplicateFinder_->findDuplicates(examined);
    task.cancelsFuture(future);
    duplicateTask_ = task;

    whenEnded(future, this, [this, task, examined, manual, startedAt](FutureOutcome<QList<DuplicateGroup>> outcome) {
        // Cancelled: the previous groups stay and a wanted pass stays wanted.
        if (task.isCancelled() || outcome.isCancelled()) {
            setIsFindingDuplicates(false);
            return;
        }
        if (outcome.result) {
            finishDuplicateCheck(examined, manual, startedAt, *outcome.result);
            return;
        }
        qCCritical(Log::library).noquote()
            << QStringLiteral("Duplicate scan failed: %1").arg(describeFailure(outcome.error).text);
        endDuplicateCheck();
    });
}

void LibraryViewModel::finishDuplicateCheck(const QList<Capture> &examined, bool manual, Date startedAt,
                                            const QList<DuplicateGroup> &groups)
{
    track(AnalyticsEvent::duplicatesChecked(manual ? DuplicatesTrigger::manual : DuplicatesTrigger::auto_,
                                            duplicateGroupsBucket(groups.size())));
    setDuplicateGroups(groups);
    setDuplicatesScannedAt(startedAt);

    // Digests of files no longer examined are forgotten. The store runs its
    // work in order, so the save follows the pruning; a failed save is
    // logged by the store and still counts as a completed check.
    hashStore_->prune(examined);
    whenEnded(hashStore_->save(), this, [this] { endDuplicateCheck(); });
}

void LibraryViewModel::endDuplicateCheck()
{
    setIsFindingDuplicates(false);
    if (duplicatesNeedAnotherPass_) {
        duplicatesNeedAnotherPass_ = false;
        // Not manual: it runs only when something landed since this check began.
        refreshDuplicates(/*manual=*/false);
    }
}

} // namespace glimora
