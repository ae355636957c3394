/*
 * Draws the folder, the mock window, the arrows and the glows into images, working in points
 * around the artwork's centre. The layer functions hand a paint callback to render, which maps
 * those points onto whole pixels, and pass the finished image to cut, which keeps the rectangles
 * that hold ink. The panels' shadows and the accent glows are rendered at reduced resolution,
 * softened by blurred and drawn enlarged into the layer. Nothing is cached here: a picture is
 * fixed to the appearance and scale it was drawn for, so a change of either needs a new one.
 */
#include "ui/onboarding/story_artwork_layers.h"

#include "foundation/localization.h"
#include "model/phosphor_icon.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/onboarding/story_shapes.h"
#include "ui/onboarding/story_tile_script.h"
#include "ui/vector/phosphor_image.h"
#include "ui/vector/system_symbol.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace glimora::StoryArtworkLayers {

namespace {

// One horizontal box pass over all four channels.
void boxRows(QImage &image, int radius)
{
    const int width = image.width();
    // Each pixel becomes the mean of itself and radius neighbours on either side, so a radius of 9
    // averages 19 pixels.
    const int window = 2 * radius + 1;
    std::vector<QRgb> line(static_cast<size_t>(width));
    for (int y = 0; y < image.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The row is overwritten in place while the sliding window still needs its old values, so
        // they are read from this copy.
        std::copy(pixels, pixels + width, line.begin());
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](QRgb p, int sign) {
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        // Fills the window for x = 0. Positions past an end repeat the edge pixel: with radius 2
        // the first pixel counts three times, and the sums still cover exactly five pixels.
        for (int x = -radius; x <= radius; ++x)
            add(line[size_t(std::clamp(x, 0, width - 1))], 1);
        for (int x = 0; x < width; ++x) {
            // All four sums are divided alike and rounded down, so no colour can exceed its alpha
            // and the row stays valid premultiplied data.
            pixels[x] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            // Slides the window one pixel to the right by adding one pixel and dropping one, so
            // the cost does not grow with the radius.
            add(line[size_t(std::min(x + radius + 1, width - 1))], 1);
            add(line[size_t(std::max(x - radius, 0))], -1);
        }
    }
}

QImage transposed(const QImage &image)
{
    // The matrix sends (x, y) to (y, x): a 300 by 200 image becomes 200 by 300, and a second call
    // restores it.
    return image.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

// Draws `paint` (in points from the artwork's centre) into a picture
// covering `rect` at `scale` pixels per point.
Piece render(const QRectF &rect, qreal scale, const std::function<void(QPainter &)> &paint)
{
    // Rounds outwards to whole pixels so that nothing at the border is lost. A left edge at -230.5
    // and a right edge at 230.5 become -231 and 231 at scale 1, a width of 462.
    const QRect pixels = QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is handed on.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Set before the scaling, this shift counts in pixels: a point p lands on p * scale minus
        // the top left pixel.
        painter.translate(-pixels.topLeft());
        painter.scale(scale, scale);
        paint(painter);
    }
    // Returns the rectangle of the rounded pixels, not the one asked for; drawing into the
    // requested one would squeeze the picture slightly.
    return Piece{image, QRectF(QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale)};
}

// Paints `shape` blurred by `radius` points in `colour`, moved by `offset`.
void paintShadow(QPainter &painter, const QPainterPath &shape, const QColor &colour, qreal radius, QPointF offset,
                 qreal scale)
{
    // Soft enough to be blurred at a quarter of the pixels and drawn enlarged.
    const qreal blurScale = std::min<qreal>(scale, 2) * 0.5;
    // The margin gives the blur clear pixels to spread into. With radius 26 at scale 2 the picture
    // has one pixel per point, the three passes reach 27 pixels and the margin is 52.
    const QRectF bounds = shape.boundingRect().adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius);
    Piece picture = render(bounds, blurScale, [&](QPainter &p) { p.fillPath(shape, colour); });
    // The radius is given in points but blurred counts pixels of the reduced picture, hence the
    // factor.
    picture.image = blurred(picture.image, radius * blurScale);
    painter.drawImage(picture.rect.translated(offset), picture.image);
}

// A radial glow: `stops` from the centre to `endRadius`, starting at
// `startRadius`, in a frame of `size`, blurred by `blur` points. Glows are
// soft, so they are drawn at half the resolution.
void paintGlow(QPainter &painter, const std::vector<std::pair<qreal, QColor>> &stops, qreal startRadius,
               qreal endRadius, QSizeF size, qreal blur, QPointF centre)
{
    // The frame may cut the gradient off before it has faded out, as when a radius of 320 meets a
    // frame 400 high. The blur then softens that edge, so it has to come after the fill.
    const QRectF frame(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    constexpr qreal glowScale = 0.5;
    Piece picture = render(frame.adjusted(-2 * blur, -2 * blur, 2 * blur, 2 * blur), glowScale, [&](QPainter &p) {
        // Stop positions run between the two radii, not from the centre: with radii 10 and 320 the
        // stop at 0.5 lies 165 points out. Inside the start radius the first colour holds.
        QRadialGradient gradient(frame.center(), endRadius, frame.center(), startRadius);
        gradient.setCenterRadius(endRadius);
        gradient.setFocalRadius(startRadius);
        for (const auto &[position, colour] : stops)
            gradient.setColorAt(position, colour);
        p.fillRect(frame, gradient);
    });
    picture.image = blurred(picture.image, blur * glowScale);
    painter.drawImage(picture.rect, picture.image);
}

QColor accentAt(EffectiveAppearance appearance, qreal opacity)
{
    return withOpacity(Palette::accent().resolved(appearance), opacity);
}

QLinearGradient verticalGradient(const QRectF &rect, std::initializer_list<QColor> colours)
{
    QLinearGradient gradient(QPointF(rect.center().x(), rect.top()), QPointF(rect.center().x(), rect.bottom()));
    // Spaces the colours evenly, three of them at 0, 0.5 and 1. A lone colour goes to 0, which
    // avoids dividing by zero.
    const int count = int(colours.size());
    int index = 0;
    for (const QColor &colour : colours)
        gradient.setColorAt(count > 1 ? qreal(index++) / (count - 1) : 0, colour);
    return gradient;
}

// Centred on `offset`, of `size`.
QRectF frameAt(QPointF offset, QSizeF size)
{
    return QRectF(offset.x() - size.width() / 2, offset.y() - size.height() / 2, size.width(), size.height());
}

Piece glowPair(EffectiveAppearance appearance, qreal scale, QSizeF outer, qreal outerEnd, QSizeF inner, qreal innerEnd,
                 qreal outerOpacity, QPointF centre)
{
    // The 60 point margin must hold the wider blur: paintGlow adds twice 26, so 52 points, around
    // the outer frame. A larger blur needs a larger margin here.
    const QRectF bounds = frameAt(centre, outer).adjusted(-60, -60, 60, 60);
    return render(bounds, scale, [&](QPainter &painter) {
        paintGlow(painter, {{0, accentAt(appearance, outerOpacity)}, {0.5, accentAt(appearance, 0.05)}, {1, Qt::transparent}},
                  10, outerEnd, outer, 26, centre);
        paintGlow(painter, {{0, accentAt(appearance, 0.12)}, {1, Qt::transparent}}, 0, innerEnd, inner, 16, centre);
    });
}

// For each row (or each column when `columns`) of `area`, whether any of
// its pixels there is not fully clear; read in one pass, row by row.
std::vector<bool> inkedLines(const QImage &image, const QRect &area, bool columns)
{
    // Expects 32-bit pixels and an area inside the image, since the scan lines are read directly.
    // Indexes in the result count from the area's own top or left edge.
    std::vector<bool> inked(size_t(columns ? area.width() : area.height()), false);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(pixels[x]) == 0)
                continue;
            // One inked pixel settles a row, so the rest of it is skipped. For columns the scan
            // has to go on, because later pixels belong to other columns.
            if (!columns) {
                inked[size_t(y - area.top())] = true;
                break;
            }
            inked[size_t(x - area.left())] = true;
        }
    }
    return inked;
}

// Splits the inked part of `area` into rectangles wherever a clear gap of
// rows (or columns) runs right across it, alternating the direction; an
// area no gap divides either way is kept whole, without its clear border.
void splitInk(const QImage &image, const QRect &area, bool byRows, bool triedOther, std::vector<QRect> &out)
{
    // Narrower gaps are not worth another draw call.
    constexpr int minimumGap = 8;
    const std::vector<bool> inked = inkedLines(image, area, !byRows);
    const int origin = byRows ? area.top() : area.left();
    std::vector<std::pair<int, int>> bands; // first and last line of each inked run
    // Starts at the minimum so that the first inked line opens a band whatever clear lines precede
    // it.
    int gap = minimumGap;
    for (int i = 0; i < int(inked.size()); ++i) {
        if (!inked[size_t(i)]) {
            ++gap;
            continue;
        }
        if (gap >= minimumGap || bands.empty())
            bands.emplace_back(i, i);
        else
            bands.back().second = i;
        gap = 0;
    }
    // A wholly clear area adds nothing to the output.
    if (bands.empty())
        return;
    const auto band = [&](const std::pair<int, int> &run) {
        return byRows ? QRect(QPoint(area.left(), origin + run.first), QPoint(area.right(), origin + run.second))
                      : QRect(QPoint(origin + run.first, area.top()), QPoint(origin + run.second, area.bottom()));
    };
    // One band means no dividing gap this way, only clear borders to drop. The other direction
    // gets one try on the trimmed area; if that finds a single band too, the rectangle is final.
    // Without the flag the two directions would call each other forever.
    if (bands.size() == 1) {
        const QRect trimmed = band(bands.front());
        if (triedOther)
            out.push_back(trimmed);
        else
            splitInk(image, trimmed, !byRows, true, out);
        return;
    }
    // A split can expose gaps that ran across only part of the area before, so each band starts
    // afresh in the other direction. The recursion ends because every band is smaller than the
    // area it came from.
    for (const auto &run : bands)
        splitInk(image, band(run), !byRows, false, out);
}

// The inked bounds of `area`, empty when all of it is clear.
QRect inkBounds(const QImage &image, const QRect &area)
{
    const std::vector<bool> rows = inkedLines(image, area, false);
    const std::vector<bool> columns = inkedLines(image, area, true);
    const auto first = [](const std::vector<bool> &v) { return int(std::find(v.begin(), v.end(), true) - v.begin()); };
    // Searches from the back: with ink last at index 6 of 10, the distance from the match to rend
    // is 7, and one less gives 6.
    const auto last = [](const std::vector<bool> &v) { return int(v.rend() - std::find(v.rbegin(), v.rend(), true)) - 1; };
    // With no inked row there is no inked column either, and the positions found would lie past
    // the end.
    if (first(rows) == int(rows.size()))
        return {};
    return QRect(QPoint(area.left() + first(columns), area.top() + first(rows)),
                 QPoint(area.left() + last(columns), area.top() + last(rows)));
}

Piece pieceOf(const Piece &piece, const QRect &pixels)
{
    // Points per pixel, taken from the piece itself so that no scale has to be passed in: at scale
    // 2 this is 0.5, and a cut starting at pixel 40 begins 20 points further right. The image must
    // not be empty.
    const qreal scaleX = piece.rect.width() / piece.image.width();
    const qreal scaleY = piece.rect.height() / piece.image.height();
    return Piece{piece.image.copy(pixels), QRectF(piece.rect.left() + pixels.left() * scaleX, piece.rect.top() + pixels.top() * scaleY,
                                                  pixels.width() * scaleX, pixels.height() * scaleY)};
}

} // namespace

void Picture::paint(QPainter &painter) const
{
    // The pieces do not overlap, so their order does not matter. The painter's origin must be at
    // the artwork's centre.
    for (const Piece &piece : pieces)
        painter.drawImage(piece.rect, piece.image);
}

Picture cut(const Piece &piece)
{
    Picture picture;
    // Set even when no piece follows, because isNull goes by this flag: an empty layer still
    // counts as drawn.
    picture.made = true;
    if (piece.image.isNull())
        return picture;
    std::vector<QRect> areas;
    splitInk(piece.image, piece.image.rect(), true, false, areas);
    for (const QRect &area : areas)
        picture.pieces.push_back(pieceOf(piece, area));
    return picture;
}

Piece trimmed(const Piece &piece)
{
    if (piece.image.isNull())
        return piece;
    const QRect area = inkBounds(piece.image, piece.image.rect());
    // A fully clear image comes back unchanged, not as an empty piece, and one without a clear
    // border is not copied.
    if (area.isEmpty() || area == piece.image.rect())
        return piece;
    return pieceOf(piece, area);
}

QImage blurred(const QImage &source, qreal radius)
{
    // boxRows handles rows as 32-bit premultiplied pixels, so other formats are converted first.
    // The source itself is left as it was.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three passes of a third of the radius spread ink by about the whole radius: 18 gives a box
    // of 6 and a reach of 18 pixels. The minimum of 1 means that even a radius of 0 blurs
    // slightly.
    const int box = std::max(1, int(std::round(radius / 3)));
    for (int pass = 0; pass < 3; ++pass)
        boxRows(image, box);
    // Turning the image lets the same row pass blur the columns, and the second turn at the end
    // restores its orientation.
    image = transposed(image);
    for (int pass = 0; pass < 3; ++pass)
        boxRows(image, box);
    return transposed(image);
}

Picture folderGlow(EffectiveAppearance appearance, qreal scale)
{
    return cut(glowPair(appearance, scale, {620, 400}, 320, {380, 290}, 190, 0.16, {0, 10}));
}

Picture windowGlow(EffectiveAppearance appearance, qreal scale)
{
    return cut(glowPair(appearance, scale, {780, 430}, 340, {520, 330}, 200, 0.15, {0, 0}));
}

Picture folderBack(EffectiveAppearance appearance, qreal scale)
{
    // The bottom edge lies at 118, as does that of the front panel, so the two frames must be
    // moved together.
    const QRectF frame = frameAt({0, -1}, {341, 238});
    // Whatever falls outside this rectangle is lost. The extra room at the bottom is for the
    // shadow, which is moved 18 points down.
    return cut(render(frame.adjusted(-60, -60, 60, 80), scale, [&](QPainter &painter) {
        const QPainterPath shape = StoryShapes::folderBack(frame, 42, 118, 24.5);
        paintShadow(painter, shape, QColor::fromRgbF(0, 0, 0, 0.5), 26, {0, 18}, scale);
        painter.fillPath(shape, Palette::illustrationFill().resolved(appearance));
        painter.fillPath(shape, accentAt(appearance, 0.24));
        painter.strokePath(shape, QPen(QBrush(verticalGradient(frame, {accentAt(appearance, 0.62), accentAt(appearance, 0.34),
                                                                       accentAt(appearance, 0.2)})),
                                       1));
    }));
}

Picture folderFront(EffectiveAppearance appearance, qreal scale)
{
    const QRectF frame = frameAt({0, 50}, {320, 136});
    return cut(render(frame.adjusted(-50, -50, 50, 60), scale, [&](QPainter &painter) {
        const QPainterPath shape = StoryShapes::folderFront(frame, 14, 22);
        // One shadow is moved up, onto what lies behind the panel's top edge, and one down below
        // it. Both come before the fills, which cover their middle.
        paintShadow(painter, shape, QColor::fromRgbF(0, 0, 0, 0.5), 15, {0, -7}, scale);
        paintShadow(painter, shape, QColor::fromRgbF(0, 0, 0, 0.4), 22, {0, 14}, scale);
        painter.fillPath(shape, Palette::illustrationFill().resolved(appearance));
        painter.fillPath(shape, verticalGradient(frame, {accentAt(appearance, 0.8), accentAt(appearance, 0.52)}));
        painter.strokePath(shape, QPen(QBrush(verticalGradient(frame, {QColor::fromRgbF(1, 1, 1, 0.24), accentAt(appearance, 0.3),
                                                                       accentAt(appearance, 0.22)})),
                                       1));

        // The lock badge with its accent glow and a small dark shadow.
        const QRectF lock = frameAt(frame.center() + QPointF(0, 4), {46, 46});
        // Draws the symbol alone, with 20 clear points around it for the blur, so that each soft
        // copy can have its own colour.
        const auto lockPicture = [&](const QColor &colour) {
            return render(lock.adjusted(-20, -20, 20, 20), scale, [&](QPainter &p) {
                SystemSymbol::paint(p, lock, QStringLiteral("lock.fill"), colour);
            });
        };
        Piece glow = lockPicture(accentAt(appearance, 0.45));
        // Unlike the panel shadows, this copy is at full resolution, so the blur of 9 points is 9
        // * scale pixels, or 18 at scale 2.
        painter.drawImage(glow.rect, blurred(glow.image, 9 * scale));
        Piece dark = lockPicture(QColor::fromRgbF(0, 0, 0, 0.28));
        painter.drawImage(dark.rect.translated(0, 1), blurred(dark.image, 2 * scale));
        SystemSymbol::paint(painter, lock, QStringLiteral("lock.fill"), Palette::accent().resolved(appearance));
    }));
}

Picture mockWindow(EffectiveAppearance appearance, qreal scale)
{
    const QRectF window = frameAt({0, 0}, {450, 292});
    return cut(render(window.adjusted(-80, -80, 80, 100), scale, [&](QPainter &painter) {
        const QPainterPath outline = continuousRoundedRect(window, 20);
        // The accent shadow is not moved and so shows as an even halo, while the black one, 22
        // points lower, falls mostly below the window.
        paintShadow(painter, outline, accentAt(appearance, 0.22), 30, {0, 0}, scale);
        paintShadow(painter, outline, QColor::fromRgbF(0, 0, 0, 0.58), 34, {0, 22}, scale);

        painter.save();
        // Keeps the window's contents inside its rounded corners until the matching restore; the
        // shadows had to be painted before it.
        painter.setClipPath(outline);
        painter.fillPath(outline, Palette::illustrationFill().resolved(appearance));

        // The sidebar: five rows, 13 pt apart, below the 34 pt title strip.
        struct Row {
            PhosphorIcon icon;
            const char *label;
        };
        const Row rows[] = {{PhosphorIcon::squaresFour, "All Captures"}, {PhosphorIcon::clock, "Recents"},
                            {PhosphorIcon::star, "Favorites"},           {PhosphorIcon::folderSimple, "Projects"},
                            {PhosphorIcon::stack, "Collections"}};
        const QColor secondary = SystemColors::secondaryLabel().resolved(appearance);
        const QColor accent = Palette::accent().resolved(appearance);
        // The first row starts 18 points below the title strip, at -146 + 34 + 18 = -94.
        qreal y = window.top() + 34 + 18;
        for (int i = 0; i < 5; ++i) {
            const bool selected = i == 0;
            const QFont font = kitFont(11, selected ? QFont::DemiBold : QFont::Normal);
            // A font taller than the 13 point icon makes the row grow, and the icon is then
            // centred in it. The 13 points between rows stay the same.
            const qreal rowHeight = std::max<qreal>(13, QFontMetricsF(font).height());
            const QColor colour = selected ? accent : secondary;
            const qreal left = window.left() + 14;
            PhosphorImage::paint(painter, QRectF(left, y + (rowHeight - 13) / 2, 13, 13), rows[i].icon, colour);
            painter.setFont(font);
            painter.setPen(colour);
            // The label gets what is left of a 132 point sidebar after 14 points of padding on
            // both sides and 22 for the icon and its gap: 82 points.
            painter.drawText(QRectF(left + 13 + 9, y, 132 - 28 - 22, rowHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             QString::fromLatin1(rows[i].label));
            y += rowHeight + 13;
        }

        // The title-bar lights.
        const QColor lights[] = {QColor::fromRgbF(0.99, 0.37, 0.34), QColor::fromRgbF(0.99, 0.74, 0.19),
                                 QColor::fromRgbF(0.31, 0.79, 0.29)};
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            painter.setBrush(lights[i]);
            painter.drawEllipse(QRectF(window.left() + 16 + i * 16, window.top() + 13, 9, 9));
        }

        // The search field above the grid.
        const QRectF grid = StoryTiles::organisedGridFrame();
        const QRectF search(grid.left(), grid.top() - 13 - 28, grid.width(), 28);
        paintContinuousRoundedRect(painter, search, 14, Palette::subtleFill().resolved(appearance),
                                   Palette::border().resolved(appearance), 1);
        PhosphorImage::paint(painter, QRectF(search.left() + 12, search.center().y() - 6.5, 13, 13),
                             PhosphorIcon::magnifyingGlass, secondary);
        painter.setFont(kitFont(11));
        painter.setPen(SystemColors::tertiaryLabel().resolved(appearance));
        // The text begins 33 points in, past the icon, and ends 12 points before the field's right
        // edge.
        const qreal textLeft = search.left() + 12 + 13 + 8;
        painter.drawText(QRectF(textLeft, search.top(), search.right() - 12 - textLeft, search.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, localize(QStringLiteral("Search your captures…")));

        // The grid panel the organised tiles fill.
        paintContinuousRoundedRect(painter, grid, 14, Qt::transparent, Palette::border().resolved(appearance), 1);
        painter.restore();

        painter.setBrush(Qt::NoBrush);
        // Painted after the restore, so that the clip does not cut into the border and the
        // contents do not cover it.
        painter.setPen(QPen(QBrush(verticalGradient(window, {accentAt(appearance, 0.62), accentAt(appearance, 0.32),
                                                              accentAt(appearance, 0.2)})),
                            1));
        painter.drawPath(insideBorderPath(window, 20, 1));
    }));
}

Picture flowArrows(EffectiveAppearance appearance, qreal scale)
{
    struct Arrow {
        QPointF start, control, end;
    };
    // The right pair mirrors the left with x negated. The ends at 232 stop 7 points short of the
    // window's edge at 225, so a change of the window's width has to be followed here.
    const Arrow arrows[] = {
        {{-348, -92}, {-286, -146}, {-232, -124}},
        {{-348, 64}, {-286, 118}, {-232, 96}},
        {{348, -92}, {286, -146}, {232, -124}},
        {{348, 64}, {286, 118}, {232, 96}},
    };
    const QRectF bounds(-370, -170, 740, 310);
    // Both colours are drawn with the same bounds and scale, so the two images match pixel for
    // pixel and can be combined at 0, 0 without scaling.
    const auto strokes = [&](const QColor &colour) {
        return render(bounds, scale, [&](QPainter &painter) {
            QPen pen(colour, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
            pen.setMiterLimit(10);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            for (const Arrow &arrow : arrows)
                painter.drawPath(StoryShapes::flowArrow(QRectF(-1, -1, 2, 2), arrow.start, arrow.control, arrow.end));
        });
    };
    Piece result = strokes(accentAt(appearance, 0.3));
    const Piece glow = strokes(accentAt(appearance, 0.18));
    // The soft copy is the base and the sharp strokes go on top of it; the other way round the
    // glow would veil them.
    QImage combined = blurred(glow.image, 4 * scale);
    {
        QPainter painter(&combined);
        painter.drawImage(0, 0, result.image);
    }
    result.image = combined;
    // The four arrows lie far apart: cut, they blend a fifth of the pixels.
    return cut(result);
}

} // namespace glimora::StoryArtworkLayers
