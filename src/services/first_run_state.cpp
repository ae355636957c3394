/*
 * Reads and writes two onboarding flags straight through the given user defaults, caching nothing,
 * so record must run before a reader can see its marking.
 */
#include "services/first_run_state.h"

#include "foundation/user_defaults.h"

namespace glimora {

const char *const FirstRunState::productOnboardingSeenKey = "productOnboardingSeen";
const char *const FirstRunState::folderSetupCompletedKey = "folderSetupCompleted";

FirstRunState::FirstRunState(UserDefaults &defaults)
    : defaults_(&defaults)
{
}

void FirstRunState::record(bool hasLibraryFolderPath)
{
    // Tests presence, not value: with false stored and a folder path known, testing the value
    // instead would overwrite that false with true.
    if (defaults_->contains(QLatin1String(productOnboardingSeenKey)) || !hasLibraryFolderPath)
        return;
    defaults_->setBool(QLatin1String(productOnboardingSeenKey), true);
    defaults_->setBool(QLatin1String(folderSetupCompletedKey), true);
}

bool FirstRunState::productOnboardingSeen() const
{
    return defaults_->boolValue(QLatin1String(productOnboardingSeenKey));
}

bool FirstRunState::folderSetupCompleted() const
{
    return defaults_->boolValue(QLatin1String(folderSetupCompletedKey));
}

} // namespace glimora
