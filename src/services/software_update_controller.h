#pragma once

#include "services/software_updater.h"

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

namespace glimora {

// The application's update state: whether this build is configured for
// updates, the updater once the shell has attached one, and whether it was
// asked to start. Lives on the GUI thread for the life of the process; no
// view observes its fields.
class SoftwareUpdateController {
public:
    // The information-file values the controller reads; each absent when the
    // build does not set it.
    struct BundleValues {
        std::optional<QString> feedURL;
        std::optional<QString> publicKey;
        std::optional<QString> version; // "CFBundleShortVersionString"
        std::optional<QString> build;   // "CFBundleVersion"

        // This build's configured values; an empty setting counts as absent.
        static BundleValues fromBundle();
    };

    explicit SoftwareUpdateController(BundleValues bundle = BundleValues::fromBundle());
    SoftwareUpdateController(const SoftwareUpdateController &) = delete;
    SoftwareUpdateController &operator=(const SoftwareUpdateController &) = delete;

    // The feed URL when its raw text has exactly the scheme "https" and
    // parses as a URL; http, any other scheme or none gives nothing.
    std::optional<QUrl> feedURL() const;
    // A key that is not blank; the key itself is never read further here.
    bool hasPublicKey() const;
    // Evaluated on every read.
    bool isConfigured() const;

    // The shell hands over its updater (replacing any earlier one); starts it
    // now if the start was requested first.
    void attach(std::shared_ptr<SoftwareUpdater> updater);
    // Called once the welcome story has been seen; starts an attached updater.
    void startIfAllowed();
    // "Check for Updates…": starts the updater if need be, then checks.
    void checkForUpdates();

    // Whether the menu offers "Check for Updates…" at all.
    bool showsCheckForUpdates() const;
    // Whether "Check for Updates…" is enabled now.
    bool canCheckForUpdates() const;
    // The settings toggle "Check for updates automatically": false and inert
    // without an updater.
    bool automaticallyChecksForUpdates() const;
    void setAutomaticallyChecksForUpdates(bool enabled);

    // "1.4 (212)", or "2.0" when the build number equals the version.
    QString versionString() const;

    // The information-file values the controller was made with.
    const BundleValues &bundle() const { return bundle_; }
    const std::shared_ptr<SoftwareUpdater> &updater() const { return updater_; }
    bool wasAskedToStart() const { return wasAskedToStart_; }

private:
    BundleValues bundle_;
    std::shared_ptr<SoftwareUpdater> updater_;
    bool wasAskedToStart_ = false;
};

} // namespace glimora
