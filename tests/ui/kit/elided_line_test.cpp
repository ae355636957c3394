#include "ui/kit/elided_line.h"
#include "ui/kit/kit_font.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

QImage canvas()
{
    QImage image(QSize(240, 40) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    return image;
}

QImage drawnText(const QRectF &rect, const QString &text, const QFont &font)
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
    return image;
}

} // namespace

// A kept line draws what drawText() draws, and lays itself out again when the
// text, the width or the font changes (a card rebound to a renamed item).
TEST(ElidedLine, DrawsWhatDrawTextDrawsAndFollowsChanges)
{
    const QFont title = kitFont(13, QFont::DemiBold);
    const QFont small = kitFont(10.5);
    struct Case {
        QRectF rect;
        QString text;
        QFont font;
    };
    const std::vector<Case> cases{
        { QRectF(10.3, 4.6, 200, 18), QStringLiteral("Client Work"), title },
        { QRectF(10.3, 4.6, 200, 18), QStringLiteral("Renamed Collection"), title },
        { QRectF(10.3, 4.6, 60, 18), QStringLiteral("Renamed Collection"), title },
        { QRectF(10.3, 4.6, 60, 18), QStringLiteral("Renamed Collection"), small },
        // Shorter than the font: cut as drawText() cuts it.
        { QRectF(3.5, 9.25, 150, 9), QStringLiteral("Updated yesterday, jumping"), small },
    };
    ElidedLine line;
    for (const Case &item : cases) {
        QImage image = canvas();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        line.paint(painter, item.rect, item.text, item.font);
        painter.end();
        EXPECT_EQ(image, drawnText(item.rect, item.text, item.font)) << item.text.toStdString();
    }
}
