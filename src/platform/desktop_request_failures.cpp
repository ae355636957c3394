/*
 * Logs a desktop request that failed, then passes it to the installed handler if there is one.
 */
#include "platform/desktop_request_failures.h"

#include "foundation/log.h"

namespace glimora::DesktopRequestFailures {

namespace {

// A function-local static is built on first use, so the handler exists whatever the start-up
// order.
Handler &installed()
{
    static Handler handler;
    return handler;
}

} // namespace

void setHandler(Handler handler)
{
    installed() = std::move(handler);
}

void report(Request request, const QUrl &fileURL)
{
    qCWarning(Log::library) << (request == Request::open ? "Nothing opened" : "No file manager showed")
                            << fileURL.toLocalFile();
    if (const Handler &handler = installed())
        handler(request, fileURL);
}

} // namespace glimora::DesktopRequestFailures
