/*
 * Adapts the check-only updater to the interface the update controller talks to. attachUpdater()
 * gathers the options and hands a new bridge to the controller; calls then pass through to the
 * owned updater. Its signals come back the other way: a change in checking is passed on as
 * stateChanged, and a finished check goes to present(), which decides whether to show it.
 */
#include "app/updater_bridge.h"

#include "app/dialogs/update_check_window.h"
#include "foundation/log.h"
#include "library/library_view_model.h"
#include "services/software_update_controller.h"

namespace glimora {

UpdaterBridge::UpdaterBridge(QUrl feedURL, CheckOnlyUpdater::Options options, QObject *parent)
    : QObject(parent), feedURL_(std::move(feedURL)), presenter_(&UpdateCheckWindow::present)
{
    // Has to be set before the options are moved away. Capturing this works because the bridge
    // owns the updater that asks.
    options.feedURLText = [this] { return feedURLString(); };
    controller_ = std::make_unique<CheckOnlyUpdater>(std::move(options));
    connect(controller_.get(), &CheckOnlyUpdater::checkingChanged, this, &UpdaterBridge::stateChanged);
    connect(controller_.get(), &CheckOnlyUpdater::checkFinished, this, &UpdaterBridge::present);
}

UpdaterBridge::~UpdaterBridge() = default;

void UpdaterBridge::start()
{
    if (hasStarted_)
        return;
    // Set before the call, so a start() arriving while the updater is starting returns at once; a
    // failure clears it again.
    hasStarted_ = true;
    QString error;
    if (controller_->start(&error)) {
        qCInfo(Log::updates).noquote() << QStringLiteral("The updater started");
        return;
    }
    hasStarted_ = false;
    qCCritical(Log::updates).noquote() << QStringLiteral("The updater could not start: %1").arg(error);
}

void UpdaterBridge::checkForUpdates()
{
    controller_->checkForUpdates(UpdateCheckResult::Trigger::user);
}

bool UpdaterBridge::canCheckForUpdates() const
{
    return !controller_->isChecking();
}

bool UpdaterBridge::automaticallyChecksForUpdates() const
{
    return controller_->automaticallyChecksForUpdates();
}

void UpdaterBridge::setAutomaticallyChecksForUpdates(bool enabled)
{
    controller_->setAutomaticallyChecksForUpdates(enabled);
    // Sent even when the value is the same as before.
    Q_EMIT stateChanged();
}

void UpdaterBridge::present(const UpdateCheckResult &result)
{
    // An automatic check stays quiet unless there is something to install.
    if (result.trigger == UpdateCheckResult::Trigger::automatic
        && result.outcome != UpdateCheckResult::Outcome::updateAvailable)
        return;
    // Calling an empty std::function would throw, so an empty presenter simply shows nothing.
    if (presenter_)
        presenter_(result);
}

void attachUpdater(LibraryViewModel &library)
{
    SoftwareUpdateController &updates = library.updates();
    const auto feedURL = updates.feedURL();
    if (!updates.isConfigured() || !feedURL) {
        qCInfo(Log::updates).noquote()
            << QStringLiteral("This build carries no update feed or public key, so no updater was attached");
        return;
    }
    CheckOnlyUpdater::Options options;
    options.publicKey = updates.bundle().publicKey.value_or(QString());
    options.currentVersion = updates.bundle().version.value_or(QStringLiteral("0"));
    // These are addresses into the library, so its defaults and clock must stay alive while the
    // updater uses them.
    options.defaults = &library.defaults();
    options.clock = &library.clock();
    updates.attach(std::make_shared<UpdaterBridge>(*feedURL, std::move(options)));
}

} // namespace glimora
