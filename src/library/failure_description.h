#pragma once

#include <QString>
#include <exception>

namespace glimora {

// What went wrong in background work, as the log and the user read it.
struct FailureDescription {
    QString text;
    // A ScanError: the folder is missing, not a folder or unreadable.
    bool isScanError = false;
};

// Describes an error that ended a scan, a synchronisation or a check,
// unwrapping one that crossed a worker boundary.
FailureDescription describeFailure(const std::exception_ptr &error);

} // namespace glimora
