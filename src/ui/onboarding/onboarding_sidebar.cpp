/*
 * Assembles a fixed-width column of brand, four navigation rows and a footer, and paints the
 * background and divider lines behind them. The rows are addressed by position throughout, so
 * their order ties together the icons, the titles, the enabled states and the accessors. The
 * layout reserves one point at the right and one above the footer, where paintEvent draws the
 * dividers.
 */
#include "ui/onboarding/onboarding_sidebar.h"

#include "foundation/app_paths.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "services/disk_space.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/onboarding/onboarding_sidebar_footer.h"
#include "ui/vector/brand_lockup.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace glimora {

OnboardingSidebar::OnboardingSidebar(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
    // A fixed width keeps the right divider in the reserved last column, at x = 259 of 260.
    setFixedWidth(columnWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 1, 0); // the right border
    column->setSpacing(0);

    auto *brand = new QVBoxLayout;
    brand->setContentsMargins(22, 10, 22, 26);
    brand->addWidget(new BrandLockup(18), 0, Qt::AlignLeft);
    column->addLayout(brand);

    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(12, 0, 12, 0);
    rows->setSpacing(2);
    // The order must match the titles in updateTexts: Library, Projects, Collections, Settings.
    const PhosphorIcon icons[] = {PhosphorIcon::squaresFour, PhosphorIcon::folderSimple, PhosphorIcon::stack,
                                  PhosphorIcon::gearSix};
    for (int i = 0; i < 4; ++i) {
        rows_[i] = new SidebarNavRow(SidebarNavRow::phosphorIcon(icons[i], iconSize), QString());
        rows->addWidget(rows_[i]);
    }
    column->addLayout(rows);
    column->addStretch(1);

    rows_[0]->setSelected(true);
    rows_[1]->setEnabled(false);
    rows_[2]->setEnabled(false);
    // Only Settings answers a click, or Tab and Return; the other rows are a
    // preview.
    rows_[3]->makeTabStop();
    connect(rows_[3], &SidebarNavRow::clicked, this, [this] { library_.openSettings(); });

    footer_ = new OnboardingSidebarFooter(readFreeSpace());
    // This widget draws nothing itself and holds a one point gap open; the line seen there comes
    // from the parent's paintEvent.
    auto *rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setObjectName(QStringLiteral("footerRule"));
    column->addWidget(rule);
    column->addWidget(footer_);
    updateTexts();
}

std::optional<qint64> OnboardingSidebar::readFreeSpace()
{
    // An absent value is passed on unchanged, so the footer has to cope with having no figure.
    return DiskSpace::current(AppPaths::homeFolder()).availableBytes;
}

void OnboardingSidebar::updateTexts()
{
    rows_[0]->setTitle(localize(QStringLiteral("Library")));
    rows_[1]->setTitle(localize(QStringLiteral("Projects")));
    rows_[2]->setTitle(localize(QStringLiteral("Collections")));
    rows_[3]->setTitle(localize(QStringLiteral("Settings")));
    const QString later = plainToolTip(localize(QStringLiteral("Available after you choose your Glimora folder.")));
    rows_[1]->setToolTip(later);
    rows_[2]->setToolTip(later);
    rows_[3]->setToolTip(plainToolTip(localize(QStringLiteral("Settings (⌘,)"))));
}

void OnboardingSidebar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    painter.fillRect(rect(), Palette::sidebarBackground().resolved(appearance));
    const QColor divider = Palette::divider().resolved(appearance);
    painter.fillRect(QRect(width() - 1, 0, 1, height()), divider);
    // Relies on the rule sitting directly above the footer with no spacing between, so its row is
    // the footer's y less one. The line stops one point short of the right edge, leaving that
    // column to the vertical divider.
    painter.fillRect(QRect(0, footer_->y() - 1, width() - 1, 1), divider);
}

void OnboardingSidebar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
}

} // namespace glimora
