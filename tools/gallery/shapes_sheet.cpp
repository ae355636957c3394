// Geometry of the kit: the folder outline at widths around its tab switch,
// rounded polygons and continuous rounded rectangles and capsules, each
// filled and bordered inside its edge.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "foundation/palette.h"
#include "ui/kit/container_shape.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/rounded_polygon_path.h"

#include <QPainter>
#include <QWidget>

namespace {

using namespace glimora;

class ShapesView : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        const QColor fill = Palette::cardFill().resolved(appearance);
        const QColor border = Palette::border().resolved(appearance);
        const QColor text = palette().color(QPalette::WindowText);
        painter.setFont(kitFont(10));

        const auto label = [&](QPointF at, const QString &caption) {
            painter.setPen(text);
            painter.drawText(at, caption);
        };
        const ContainerShape shape { 26, 12, 13, 0 };
        const auto folder = [&](const QRectF &rect) {
            painter.fillPath(shape.path(rect), fill);
            painter.setPen(QPen(border, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(shape.inset(0.5).path(rect));
        };

        // The card's outline at 220 × 180 and at the widths around the switch
        // from the plain outline to the tab (49: plain; 50: tabbed).
        folder(QRectF(16, 28, 220, 180));
        label(QPointF(16, 20), QStringLiteral("220 × 180"));
        qreal x = 256;
        for (qreal width : { 36.0, 45.0, 49.0, 50.0, 60.0, 100.0, 150.0 }) {
            folder(QRectF(x, 28, width, 120));
            label(QPointF(x, 20), QString::number(width));
            x += width + 14;
        }
        folder(QRectF(256, 168, 300, 38));
        label(QPointF(256, 162), QStringLiteral("300 × 38 (too low for a tab)"));

        // Rounded polygons: a square of side 40 with corners 32 (cut at the
        // edge middles), and a triangle with one coincident vertex.
        const qreal scale = 4;
        painter.save();
        painter.translate(16, 236);
        label(QPointF(0, -6), QStringLiteral("10, cut 8 (×4)"));
        painter.scale(scale, scale);
        painter.fillPath(roundedPolygonPath({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, { 8, 8, 8, 8 }), border);
        painter.restore();
        painter.fillPath(roundedPolygonPath({ { 100, 236 }, { 100, 236 }, { 160, 236 }, { 160, 276 } }, { 6, 6, 6, 6 }), border);
        label(QPointF(100, 230), QStringLiteral("coincident"));

        // Continuous rounded rectangles and capsules with inside borders.
        x = 240;
        for (const auto &[size, radius, caption] : { std::tuple { QSizeF(120, 32), 7.0, "radius 7" },
                                                     std::tuple { QSizeF(120, 60), 10.0, "radius 10" },
                                                     std::tuple { QSizeF(120, 28), 14.0, "capsule" },
                                                     std::tuple { QSizeF(40, 40), 20.0, "circle" } }) {
            const QRectF rect(QPointF(x, 236), size);
            paintContinuousRoundedRect(painter, rect, radius, fill, border, 1);
            label(QPointF(x, 230), QString::fromUtf8(caption));
            x += size.width() + 14;
        }
        paintContinuousRoundedRect(painter, QRectF(240, 310, 120, 32), 7, Palette::accent().resolved(appearance));
        paintContinuousRoundedRect(painter, QRectF(374, 310, 120, 32), 7, Qt::transparent,
                                   Palette::accent().resolved(appearance), 1.5);
        label(QPointF(240, 304), QStringLiteral("fill only; border 1.5 inside"));
    }
};

QWidget *makeShapesSheet()
{
    return new ShapesView;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("shapes"), QSize(870, 360), makeShapesSheet);
