#include "app/quit_wiring.h"

#include "app/app_delegate.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>

namespace glimora {

void wireQuit(QCoreApplication &application, TerminationSignals &terminationSignals, AppDelegate &delegate)
{
    // The delegate hears of a signal first: a quit the signal starts never asks.
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &delegate,
                     &AppDelegate::terminationSignalled);
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &application,
                     &QCoreApplication::quit);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    // The quit's saves run outside the event loop: a signal that came
    // meanwhile is only in the pipe when the quit is about to ask.
    QObject::connect(&delegate, &AppDelegate::aboutToAskAtQuit, &terminationSignals,
                     &TerminationSignals::deliverPending);
}

} // namespace glimora
