#pragma once

#include "services/check_only_updater.h"
#include "services/software_updater.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

namespace glimora {

class LibraryViewModel;

// The update controller's updater: owns the check-only updater, made without
// starting it, answers its question for the feed address and starts it at
// most once (again only after a failed start). What a check finds is shown
// in the update window: always for the user's checks, and for automatic
// checks only when a newer release exists.
class UpdaterBridge final : public QObject, public SoftwareUpdater {
    Q_OBJECT
public:
    using ResultPresenter = std::function<void(const UpdateCheckResult &)>;

    // `options.feedURLText` is replaced by this bridge's own answer.
    UpdaterBridge(QUrl feedURL, CheckOnlyUpdater::Options options, QObject *parent = nullptr);
    ~UpdaterBridge() override;

    void start() override;
    void checkForUpdates() override;
    bool canCheckForUpdates() const override;
    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool enabled) override;

    bool hasStarted() const { return hasStarted_; }
    const QUrl &feedURL() const { return feedURL_; }
    // The updater's question for the feed address.
    QString feedURLString() const { return feedURL_.toString(QUrl::FullyEncoded); }
    CheckOnlyUpdater &controller() { return *controller_; }

    // Replaces the update window (tests, previews).
    void setResultPresenter(ResultPresenter presenter) { presenter_ = std::move(presenter); }

Q_SIGNALS:
    // A check started or ended, or the automatic-check setting changed.
    void stateChanged();

private:
    void present(const UpdateCheckResult &result);

    std::unique_ptr<CheckOnlyUpdater> controller_;
    bool hasStarted_ = false;
    QUrl feedURL_;
    ResultPresenter presenter_;
};

// Gives the model's update controller an updater when this build carries an
// update feed and key; logs and attaches nothing otherwise.
void attachUpdater(LibraryViewModel &library);

} // namespace glimora
