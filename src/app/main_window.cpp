#include "app/main_window.h"

#include "app/app_commands.h"
#include "app/root_view.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "ui/kit/frame_paint_budget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QShowEvent>

namespace glimora {

MainWindow::MainWindow(LibraryViewModel &library, UserDefaults &defaults, QWidget *parent)
    : QMainWindow(parent), defaults_(defaults)
{
    setObjectName(QStringLiteral("main"));
    root_ = new RootView(library);
    root_->setMinimumSize(minimumContentSize);
    setCentralWidget(root_);
    new AppCommands(library, this);
    retranslate();

    // A quit that bypasses closing the window (a logout, a signal) keeps
    // the geometry as well.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::saveWindowGeometry);

    const std::optional<QByteArray> geometry = defaults_.data(QString::fromLatin1(geometryKey));
    if (!geometry || !restoreGeometry(*geometry))
        resize(defaultSize + QSize(0, menuBarHeight()));
}

int MainWindow::menuBarHeight() const
{
    // The default size is the content's: a menu bar drawn inside the window
    // comes on top of it; one the desktop shows elsewhere takes nothing.
    QMenuBar *bar = menuBar();
    return bar->isNativeMenuBar() ? 0 : bar->sizeHint().height();
}

void MainWindow::bringToFront()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        Q_EMIT contentDidAppear();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveWindowGeometry();
    QMainWindow::closeEvent(event);
}

void MainWindow::saveWindowGeometry()
{
    defaults_.setData(QString::fromLatin1(geometryKey), saveGeometry());
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest)
        return QMainWindow::event(event);
    // The window's repaint: what can show as drawn last for a frame (cards
    // whose thumbnails all arrive at once) is spread over a few.
    const FramePaintBudget frame(FramePaintBudget::redrawFrameNs, FramePaintBudget::Kind::redraw);
    return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MainWindow::retranslate()
{
    setWindowTitle(localize(QStringLiteral("Glimora Pro")));
}

} // namespace glimora
