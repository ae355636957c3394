#pragma once

#include <QUrl>

#include <functional>

namespace glimora {

// Where the desktop integration tells that nothing on the desktop took a
// request: no launcher opened a file, no file manager showed one. The
// answer may come late (the file manager answers over D-Bus), so the open
// library installs one process-wide handler, as it is the one place that
// shows errors; without a handler a failure is only logged.
namespace DesktopRequestFailures {

enum class Request { open, reveal };
using Handler = std::function<void(Request request, const QUrl &fileURL)>;

void setHandler(Handler handler);
void report(Request request, const QUrl &fileURL);

} // namespace DesktopRequestFailures

} // namespace glimora
