// The usage-statistics notice bar at the bottom of a browser column (wide
// and narrow, where the text wraps) and the consent prompt.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "app/statistics_notice_bar.h"
#include "app/dialogs/usage_statistics_prompt.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// A stand-in for the browser column: empty space with the bar in its bottom inset.
QWidget *browserColumn(int width)
{
    auto *library = new gallery::GalleryLibrary(nullptr);
    // Set before the bar is built, so the bar finds the flag already on when it is constructed.
    library->model().setShowsStatisticsNotice(true);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch absorbs the free height above the bar and so pushes it to the bottom edge of the
    // 130 px column.
    layout->addStretch(1);
    layout->addWidget(new StatisticsNoticeBar(library->model()));
    // The width is the only thing that differs between the two samples: at 520 the same text has
    // less room and has to wrap.
    column->setFixedSize(width, 130);
    return gallery::owning(column, library);
}

// Shows the same bar twice, each over a library of its own, so neither sample shares state with
// the other.
QWidget *makeNoticeBarSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(6);
    column->addWidget(gallery::caption(QStringLiteral("browser column 900 wide")));
    column->addWidget(browserColumn(900));
    column->addSpacing(8);
    column->addWidget(gallery::caption(QStringLiteral("browser column 520 wide: the text wraps")));
    column->addWidget(browserColumn(520));
    column->addStretch();
    return sheet;
}

// The prompt on the panel the window's sheet gives it.
class PromptPanel : public QWidget {
public:
    explicit PromptPanel(QWidget *prompt)
    {
        // The layout makes the panel the prompt's parent. Without margins the prompt covers the
        // whole panel, and the background and border painted below show wherever the prompt leaves
        // its own area unpainted.
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(prompt);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Light or dark is read from this widget's palette on every paint, so a changed palette
        // takes effect at the next repaint.
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        paintContinuousRoundedRect(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12,
                                   Palette::panelBackground().resolved(appearance), Palette::panelBorder().resolved(appearance), 1);
    }
};

QWidget *makePromptSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    auto *library = new gallery::GalleryLibrary(nullptr);
    // As with the notice, the model is put in the asking state before the prompt is constructed on
    // it.
    library->model().setShouldAskAboutUsageStatistics(true);
    // The alignment keeps the panel at its preferred size in the top left corner. Without it the
    // layout would stretch the panel to the full 440 px between the margins.
    column->addWidget(gallery::owning(new PromptPanel(new UsageStatisticsPrompt(library->model())), library), 0,
                      Qt::AlignLeft | Qt::AlignTop);
    column->addStretch();
    return sheet;
}

} // namespace

// 932 is the wider column plus both margins, 900 + 32. Of the 340 height, 2 * 130 + 32 = 292 goes
// to columns and margins, which leaves 48 for captions and gaps.
GLIMORA_GALLERY_SHEET(QStringLiteral("app-notice-bar"), QSize(932, 340), makeNoticeBarSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("app-usage-prompt"), QSize(472, 300), makePromptSheet);
