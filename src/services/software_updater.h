#pragma once

namespace glimora {

// What the update controller needs of the updater the application shell
// attaches. Every call comes from the GUI thread.
class SoftwareUpdater {
public:
    virtual ~SoftwareUpdater() = default;

    // Starts the updater. Only the first successful call has an effect; a
    // failed start is logged by the updater and may be tried again. Never
    // throws.
    virtual void start() = 0;
    // Starts a check the user asked for; the updater shows its own windows.
    virtual void checkForUpdates() = 0;
    // Whether a user-initiated check can start now.
    virtual bool canCheckForUpdates() const = 0;
    // The updater's own, self-stored setting for automatic checks.
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool enabled) = 0;
};

} // namespace glimora
