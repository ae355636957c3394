/*
 * Brings a model over a prepared library to its scanned state, and waits for background work by
 * polling the model's getters, where an absent progress value means that no such work is running.
 */
#include "support/scanned_library.h"

#include "support/recorded_statistics.h"

#include <gtest/gtest.h>

namespace glimora::test {

std::unique_ptr<LibraryViewModel> openScannedLibrary(LibraryFixture &fixture)
{
    // Setup and statistics consent are stored before the model is made, so that they are in place
    // when it launches.
    fixture.storeCompletedSetup();
    allowStatistics(fixture.defaults());
    auto model = fixture.makeModel();
    model->launch();
    // Not scanning is also true before the first scan starts, so the scan date is needed as well.
    // A timeout fails the test but still returns the model.
    EXPECT_TRUE(waitUntil([&] { return !model->isScanning() && model->lastScanDate().has_value(); }));
    return model;
}

bool waitForScan(const LibraryViewModel &model)
{
    return waitUntil([&] { return !model.isScanning(); });
}

bool waitForProjectDeletion(const LibraryViewModel &model)
{
    return waitUntil([&] { return !model.projectDeletionProgress().has_value(); });
}

bool waitForCaptureMove(const LibraryViewModel &model)
{
    return waitUntil([&] { return !model.captureMoveProgress().has_value(); });
}

} // namespace glimora::test
