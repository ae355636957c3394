/*
 * Puts the program together for a test, finds its widgets by type in the main window's tree and
 * drives them with QTest input. Widgets are looked up afresh on each call, so a view that was
 * rebuilt is found again, and the lookups give null while a part is not there. Card positions come
 * from visibleCell(), which may scroll the grid, so they hold until the next scroll or layout
 * change.
 */
#include "e2e/app_session.h"

#include "app/dialogs/usage_statistics_prompt.h"
#include "app/main_window.h"
#include "app/sidebar/sidebar_view.h"
#include "foundation/app_paths.h"
#include "library/library_view_model.h"
#include "support/library_fixture.h"
#include "ui/browser/browser_section.h"
#include "ui/browser/capture_area.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/capture_card.h"
#include "ui/browser/capture_content_view.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/inspector/inspector_capture_pane.h"
#include "ui/inspector/inspector_view.h"
#include "ui/kit/sidebar_nav_row.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

namespace glimora::e2e {

// The model keeps to the preferences made here, and the window to both, which sets the order of
// creation. The picker and the desktop are borrowed and must outlive the session.
AppSession::AppSession(test::FakeFolderPicker &picker, test::FakeDesktopIntegration &desktop)
{
    // The preferences file a launch reads, as UserDefaults::standard()
    // would, but read afresh by every session.
    defaults_ = std::make_unique<UserDefaults>(AppPaths::userDefaultsFile());
    LibraryViewModel::Dependencies dependencies;
    dependencies.defaults = defaults_.get();
    dependencies.folderPicker = &picker;
    dependencies.desktop = &desktop;
    model_ = std::make_unique<LibraryViewModel>(dependencies);
    window_ = std::make_unique<MainWindow>(*model_, *defaults_);
    // Connected before show(), so the first appearance of the content is not missed.
    QObject::connect(window_.get(), &MainWindow::contentDidAppear, &delegate_,
                     [this] { delegate_.windowDidAppear(*model_); });
}

AppSession::~AppSession()
{
    // The window refers to the model, so it goes first. Left to the order of the members, the
    // delegate would be destroyed before the model.
    window_.reset();
    model_.reset();
}

bool AppSession::show()
{
    window_->show();
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.get());
}

void AppSession::quit()
{
    key(Qt::Key_Q, Qt::ControlModifier);
    // Called by hand because the test process runs on after the window has closed.
    delegate_.applicationWillTerminate();
}

SidebarView *AppSession::sidebar() const
{
    return window_->findChild<SidebarView *>();
}

SidebarNavRow *AppSession::sidebarRow(const SidebarItem &item) const
{
    SidebarView *view = sidebar();
    return view ? view->row(item) : nullptr;
}

CaptureBrowserView *AppSession::browser() const
{
    return window_->findChild<CaptureBrowserView *>();
}

CaptureGridView *AppSession::grid() const
{
    CaptureBrowserView *view = browser();
    if (!view || !view->section() || !view->section()->captureArea())
        return nullptr;
    // A capture view of another type becomes null here and counts as no grid.
    auto *content = qobject_cast<CaptureContentView *>(view->section()->captureArea()->captureView());
    return content && content->isVisible() ? content->grid() : nullptr;
}

QStringList AppSession::gridNames() const
{
    QStringList names;
    if (CaptureGridView *view = grid())
        for (const Capture &capture : view->captures())
            names << capture.filename;
    return names;
}

int AppSession::gridRow(const QString &filename) const
{
    // Takes the first match, so of two captures with one name in different folders the earlier row
    // is given.
    return gridNames().indexOf(filename);
}

// Needs a shown grid and a valid row, as neither is checked.
QRectF AppSession::visibleCell(int row) const
{
    // Scrolls the card into view first, as the user would. The grid is laid
    // out first: a list that just changed may still bring or take away the
    // scroll bar, and with it the width every card is placed at.
    CaptureGridView *view = grid();
    QApplication::processEvents();
    const QRectF cell = view->cellRect(row);
    QScrollBar *bar = view->verticalScrollBar();
    const int viewportHeight = view->viewport()->height();
    // Cell rectangles are in content coordinates. A cell from 900 to 1100 in a viewport 600 high
    // at scroll 0 ends below 600, so the bar goes to 900 less the padding and the card lands one
    // padding below the top edge.
    if (cell.top() < bar->value() || cell.bottom() > bar->value() + viewportHeight)
        bar->setValue(int(cell.top()) - int(CaptureGridView::defaultPadding));
    QApplication::processEvents();
    // Uses the bar's real value, because setValue() clamps: near the end of the list the bar may
    // stop short of what was asked.
    return view->cellRect(row).translated(0, -bar->value());
}

QPoint AppSession::cardCentre(int row) const
{
    return visibleCell(row).center().toPoint();
}

QPoint AppSession::starCentre(int row) const
{
    return CaptureCard::starRect(visibleCell(row)).center().toPoint();
}

QPoint AppSession::menuButtonCentre(int row) const
{
    return CaptureCard::menuRect(visibleCell(row)).center().toPoint();
}

InspectorView *AppSession::inspector() const
{
    return window_->findChild<InspectorView *>();
}

CaptureInspector *AppSession::inspectorPane(const QString &filename) const
{
    InspectorView *view = inspector();
    CaptureInspector *pane = view ? view->captureInspector() : nullptr;
    // Null also while another capture is shown, so a test can poll this until the pane has caught
    // up with the selection.
    return pane && pane->isVisible() && pane->capture().filename == filename ? pane : nullptr;
}

std::optional<Capture> AppSession::capture(const QString &filename) const
{
    for (const Capture &capture : model_->captures())
        if (capture.filename == filename)
            return capture;
    return std::nullopt;
}

bool AppSession::waitForCapture(const QString &filename, bool present) const
{
    // The watcher's latency and the rescan's debounce are the product's.
    return test::waitUntil([&] { return !model_->isScanning() && capture(filename).has_value() == present; },
                           15000);
}

void AppSession::click(QWidget *widget, QPoint position, Qt::KeyboardModifiers modifiers) const
{
    // QPoint(0, 0) is null to Qt, so the top left corner cannot be asked for: it gives the centre.
    QTest::mouseClick(widget, Qt::LeftButton, modifiers, position.isNull() ? widget->rect().center() : position);
}

void AppSession::restoreActivation() const
{
    if (!QApplication::activeWindow() && !QApplication::activePopupWidget() && window_->isVisible()) {
        window_->activateWindow();
        QTest::qWaitForWindowActive(window_.get());
    }
}

void AppSession::key(int key, Qt::KeyboardModifiers modifiers) const
{
    restoreActivation();
    QWidget *target = QApplication::focusWidget();
    // The focus may be missing or belong to a window that is not active; the key then goes to the
    // active window, or to the main window if there is none.
    if (!target || target->window() != QApplication::activeWindow())
        target = QApplication::activeWindow() ? QApplication::activeWindow() : window_.get();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void AppSession::type(const QString &text) const
{
    // Unlike key(), this does not restore the activation first, so the field must already have the
    // focus.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    QTest::keyClicks(target, text);
}

void AppSession::typeInto(QWidget *field, const QString &text) const
{
    click(field);
    QTest::keyClicks(field, text);
}

void AppSession::answerStatisticsPrompt() const
{
    // The sheet deletes itself once answered.
    QPointer<QDialog> sheet = window_->findChild<QDialog *>(QStringLiteral("usagePromptSheet"));
    if (!sheet || !sheet->isVisible())
        return;
    if (auto *prompt = sheet->findChild<UsageStatisticsPrompt *>())
        click(prompt->notNowButton());
    // The QPointer turns null when the sheet is deleted, so the wait ends on deletion as well as
    // on hiding.
    test::waitUntil([&] { return !sheet || !sheet->isVisible(); });
    window_->activateWindow();
    QTest::qWaitForWindowActive(window_.get());
}

} // namespace glimora::e2e
