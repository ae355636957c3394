#pragma once

namespace glimora {

class LibraryViewModel;

// Gives the model's update controller an updater when this build carries an
// update feed and key; logs and attaches nothing otherwise.
void attachUpdater(LibraryViewModel &library);

} // namespace glimora
