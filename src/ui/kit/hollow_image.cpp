#include "ui/kit/hollow_image.h"

#include <QPainter>
#include <QRect>
#include <algorithm>

namespace glimora {

namespace {

// A hole must save at least this share of the image to be left out: a
// smaller one is not worth the extra pieces.
constexpr qreal leastHoleShare = 0.25;

bool isTransparent(const QImage &image, int y, int left, int right)
{
    const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
    return std::all_of(line + left, line + right, [](quint32 pixel) { return pixel == 0; });
}

// The largest run of transparent pixels across the middle row, then as many
// rows above and below it as are transparent over the same columns.
QRect transparentMiddle(const QImage &image)
{
    const int middle = image.height() / 2;
    const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(middle));
    int bestLeft = 0, bestRight = 0;
    for (int x = 0; x < image.width();) {
        if (line[x] != 0) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < image.width() && line[x] == 0)
            ++x;
        if (x - left > bestRight - bestLeft) {
            bestLeft = left;
            bestRight = x;
        }
    }
    if (bestRight == bestLeft)
        return {};
    int top = middle;
    while (top > 0 && isTransparent(image, top - 1, bestLeft, bestRight))
        --top;
    int bottom = middle + 1;
    while (bottom < image.height() && isTransparent(image, bottom, bestLeft, bestRight))
        ++bottom;
    return QRect(QPoint(bestLeft, top), QPoint(bestRight - 1, bottom - 1));
}

} // namespace

HollowImage::HollowImage(const QImage &image)
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    const QRect hole = image.isNull() ? QRect() : transparentMiddle(image);
    if (qreal(hole.width()) * hole.height() < leastHoleShare * image.width() * image.height()) {
        pieces_[0] = { QPoint(0, 0), image };
        return;
    }
    const QRect pieces[] = {
        QRect(0, 0, image.width(), hole.top()),
        QRect(0, hole.bottom() + 1, image.width(), image.height() - hole.bottom() - 1),
        QRect(0, hole.top(), hole.left(), hole.height()),
        QRect(hole.right() + 1, hole.top(), image.width() - hole.right() - 1, hole.height()),
    };
    for (int i = 0; i < 4; ++i)
        pieces_[i] = { pieces[i].topLeft(), pieces[i].isEmpty() ? QImage() : image.copy(pieces[i]) };
    hollow_ = true;
}

void HollowImage::draw(QPainter &painter, const QPointF &origin) const
{
    for (const Piece &piece : pieces_)
        if (!piece.image.isNull())
            painter.drawImage(origin + piece.offset, piece.image);
}

qsizetype HollowImage::sizeInBytes() const
{
    qsizetype bytes = 0;
    for (const Piece &piece : pieces_)
        bytes += piece.image.sizeInBytes();
    return bytes;
}

} // namespace glimora
