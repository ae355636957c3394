#pragma once

class QCoreApplication;

namespace glimora {

class AppDelegate;
class TerminationSignals;

// How the application quits, as main() sets it up: the end of the event
// loop lets the delegate save and say what stays unsaved, and a
// termination signal (a logout, `kill`, Ctrl+C) quits the same way without
// asking anyone, also in the middle of a quit: during its saves or while
// its alert is up.
void wireQuit(QCoreApplication &application, TerminationSignals &terminationSignals, AppDelegate &delegate);

} // namespace glimora
