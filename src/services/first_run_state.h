#pragma once

#include "foundation/user_defaults.h"

namespace glimora {

// The two onboarding flags, "productOnboardingSeen" (the welcome story was
// finished) and "folderSetupCompleted" (a library folder was chosen once).
class FirstRunState {
public:
    static const char *const productOnboardingSeenKey;
    static const char *const folderSetupCompletedKey;

    explicit FirstRunState(UserDefaults &defaults = UserDefaults::standard());

    // Called once at the start of each launch. An installation that chose its
    // library folder before the flags existed (no "productOnboardingSeen" at
    // all, a stored false counts as set) is marked as onboarded.
    void record(bool hasLibraryFolderPath);

    // The flags as stored; false when absent.
    bool productOnboardingSeen() const;
    bool folderSetupCompleted() const;

    UserDefaults &defaults() const { return *defaults_; }

private:
    UserDefaults *defaults_;
};

} // namespace glimora
