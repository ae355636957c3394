/*
 * Turns a stored exception into text by rethrowing it and matching its type, which needs a
 * non-null pointer.
 */
#include "library/failure_description.h"

#include "services/scan_error.h"

#include <QException>

namespace glimora {

FailureDescription describeFailure(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ScanError &scanError) {
        return {scanError.description(), true};
    } catch (const QUnhandledException &unhandled) {
        // The wrapped error is described by the same rules, so a ScanError inside still sets the
        // flag.
        if (unhandled.exception())
            return describeFailure(unhandled.exception());
        return {QStringLiteral("Unknown error"), false};
    } catch (const std::exception &other) {
        return {QString::fromLocal8Bit(other.what()), false};
    } catch (...) {
        return {QStringLiteral("Unknown error"), false};
    }
}

} // namespace glimora
