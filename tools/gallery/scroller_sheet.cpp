// The kit's scroll bars on the panel and the sidebar surfaces, at rest and
// under the pointer, and one running into a panel's rounded corner.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/scroller_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// A surface of one palette colour, optionally with a panel's rounded card.
class Surface : public QWidget {
public:
    // Only a reference to the colour is kept, so the object passed in has to outlive the widget,
    // which paints long after the function that built it has returned.
    Surface(const DynamicColor &colour, bool rounded) : colour_(colour), rounded_(rounded) {}

protected:
    // The colour is resolved anew on each paint from the widget's own palette, so a repaint after
    // a change of appearance picks up the matching shade without any state to refresh.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        if (rounded_)
            paintContinuousRoundedRect(painter, QRectF(rect()), 14, colour_.resolved(appearance),
                                       Palette::panelBorder().resolved(appearance), 1);
        else
            painter.fillRect(rect(), colour_.resolved(appearance));
    }

private:
    const DynamicColor &colour_;
    bool rounded_;
};

// Builds from the inside out: the label goes into the scroll area, the area into the holder's
// layout, and each step hands over ownership, so deleting the returned holder deletes the lot. The
// viewport and the label must both stay unfilled, or they would cover the surface that the holder
// paints.
QWidget *scrollingText(const DynamicColor &surface, bool hovered, bool rounded)
{
    auto *holder = new Surface(surface, rounded);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    QStringList lines;
    for (int line = 1; line <= 60; ++line)
        lines << QStringLiteral("Line %1 of a long list of captures").arg(line);
    auto *text = new QLabel(lines.join(QLatin1Char('\n')));
    text->setTextFormat(Qt::PlainText);
    text->setContentsMargins(12, 8, 12, 8);
    area->setWidget(text);
    // Has to come after setWidget, which turns the widget's background filling on.
    text->setAutoFillBackground(false);
    // A scroll bar clamps a value to its present range, so 10000 means the end as the range stands
    // here, while 10 is a short way down.
    area->verticalScrollBar()->setValue(rounded ? 10000 : 10);
    // The attribute is what underMouse() reports, so the bar can be drawn as hovered with no
    // pointer near it.
    if (hovered)
        area->verticalScrollBar()->setAttribute(Qt::WA_UnderMouse);
    // The 14 is the corner radius used in Surface::paintEvent, and the two must change together.
    if (rounded)
        ScrollerStyle::setEndInsets(*area->verticalScrollBar(), 0, 14 - ScrollerStyle::endInset);
    layout->addWidget(area);
    return holder;
}

QWidget *makeScrollerSheet()
{
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    const struct {
        const char *caption;
        const DynamicColor &surface;
        bool hovered;
        bool rounded;
    } cases[] = {
        {"panel, at rest", Palette::panelBackground(), false, false},
        {"panel, under the pointer", Palette::panelBackground(), true, false},
        {"sidebar, at rest", Palette::sidebarBackground(), false, false},
        {"rounded card, scrolled to the end", Palette::panelBackground(), false, true},
    };
    for (const auto &shown : cases) {
        auto *column = new QVBoxLayout;
        column->addWidget(gallery::caption(QString::fromUtf8(shown.caption)));
        // The stretch of 1 gives the surface all the height that the caption leaves.
        column->addWidget(scrollingText(shown.surface, shown.hovered, shown.rounded), 1);
        row->addLayout(column);
    }
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("scrollers"), QSize(860, 280), makeScrollerSheet);
