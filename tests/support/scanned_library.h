#pragma once

#include "library/library_view_model.h"
#include "support/library_fixture.h"

#include <memory>

namespace glimora::test {

// A model over the fixture's library, launched with the setup completed and
// its first scan applied, whose statistics count.
std::unique_ptr<LibraryViewModel> openScannedLibrary(LibraryFixture &fixture);

// Runs the event loop until no library scan is running; whether it ended.
bool waitForScan(const LibraryViewModel &model);

// Runs the event loop until no project deletion is moving files; whether it
// ended.
bool waitForProjectDeletion(const LibraryViewModel &model);
// Until the files of a move of captures have moved and the outcome is applied.
bool waitForCaptureMove(const LibraryViewModel &model);

} // namespace glimora::test
