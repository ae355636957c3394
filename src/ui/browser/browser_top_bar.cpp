/*
 * Places two toggle buttons and the search field by hand, without a layout, so that the field is
 * centred on the bar itself and not on the space left between the buttons. A click on a toggle
 * only emits a signal; the look changes when the owner calls setSidebarShown() or
 * setInspectorShown() in return.
 */
#include "ui/browser/browser_top_bar.h"

#include "ui/kit/header_icon_button.h"
#include "ui/kit/library_search_field.h"

#include <QShortcut>
#include <algorithm>

namespace glimora {

BrowserTopBar::BrowserTopBar(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The tooltips stay English on purpose: they name the desktop's own
    // window controls.
    sidebarButton_ = new HeaderIconButton(QStringLiteral("sidebar.left"), QStringLiteral("Hide Sidebar"), true, false,
                                          HeaderIconButton::Emphasis::toggle, [this] { Q_EMIT sidebarToggled(); }, this);
    inspectorButton_ = new HeaderIconButton(QStringLiteral("sidebar.right"), QStringLiteral("Hide Inspector (Ctrl+Alt+I)"),
                                            true, false, HeaderIconButton::Emphasis::toggle,
                                            [this] { Q_EMIT inspectorToggled(); }, this);
    search_ = new LibrarySearchField(this);
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), this);
    // The shortcut works from anywhere in the window and goes through the button's click(), so key
    // and mouse share one path and a disabled button ignores both.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, inspectorButton_, &QAbstractButton::click);
}

void BrowserTopBar::setSidebarShown(bool shown)
{
    // Stored before arrange() runs, because leadingInset() reads it.
    sidebarShown_ = shown;
    sidebarButton_->setActive(shown);
    sidebarButton_->setHelp(shown ? QStringLiteral("Hide Sidebar") : QStringLiteral("Show Sidebar"));
    arrange();
}

// Needs no arrange(), as the place of the inspector button doesn't depend on this state.
void BrowserTopBar::setInspectorShown(bool shown)
{
    inspectorButton_->setActive(shown);
    inspectorButton_->setHelp(shown ? QStringLiteral("Hide Inspector (Ctrl+Alt+I)")
                                    : QStringLiteral("Show Inspector (Ctrl+Alt+I)"));
}

int BrowserTopBar::leadingInset() const
{
    return sidebarShown_ ? leadingPadding : leadingPaddingWithoutSidebar;
}

void BrowserTopBar::resizeEvent(QResizeEvent *)
{
    arrange();
}

// Runs on each resize and each change of the sidebar state, and relies on the size hints alone.
void BrowserTopBar::arrange()
{
    const QSize button = sidebarButton_->sizeHint();
    const int y = (height() - button.height()) / 2;
    sidebarButton_->setGeometry(leadingInset(), y, button.width(), button.height());
    const QSize inspector = inspectorButton_->sizeHint();
    inspectorButton_->setGeometry(width() - trailingPadding - inspector.width(), (height() - inspector.height()) / 2,
                                  inspector.width(), inspector.height());
    // A bar 800 wide gives min(340, 696) = 340, placed at x = 230; one 300 wide gives 196 at x =
    // 52. Below 104 the difference turns negative, and the outer max keeps the width at 0.
    const int searchWidth = std::max(0, std::min(searchMaximumWidth, width() - 2 * searchHorizontalPadding));
    const int searchHeight = search_->sizeHint().height();
    search_->setGeometry((width() - searchWidth) / 2, (height() - searchHeight) / 2, searchWidth, searchHeight);
}

} // namespace glimora
