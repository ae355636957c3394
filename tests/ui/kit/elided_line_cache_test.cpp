/*
 * Checks a cache of single text lines in two ways: the text it says it shows for a width, and the
 * pixels it draws. The drawing is compared with a plain drawText() of the same string, so keeping
 * a line must not change how it looks.
 */
#include "ui/kit/elided_line_cache.h"

#include "ui/kit/kit_font.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace glimora {
namespace {

TEST(ElidedLineCacheTest, ShowsEachTextAsOnePlainLineCutToItsWidth)
{
    ElidedLineCache middle(kitFont(13), Qt::ElideMiddle);
    const QString longName = QStringLiteral("A very long capture name that has to be shortened in the middle");
    // Half of the full width, measured in the cache's own font, so the name has to be cut whatever
    // font is installed.
    const qreal narrow = QFontMetricsF(middle.font()).horizontalAdvance(longName) / 2;

    struct Case {
        QString text;
        qreal width;
        QString shown;
    };
    // Markup is shown as typed, not interpreted. Each line break character turns into a space of
    // its own, so "\r\n" leaves two.
    const Case cases[] = {
        { QStringLiteral("Short"), 200, QStringLiteral("Short") },
        { QStringLiteral("<b>x</b>&amp;"), 400, QStringLiteral("<b>x</b>&amp;") },
        { QStringLiteral("two\nlines\r\n"), 400, QStringLiteral("two lines  ") },
        { QString(), 100, QString() },
    };
    for (const Case &c : cases)
        EXPECT_EQ(middle.shown(c.text, c.width), c.shown) << c.text.toStdString();

    // Cut in the middle, keeping both ends; a new width or text is a new line.
    const QString cut = middle.shown(longName, narrow);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("A very"))) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(QStringLiteral("middle"))) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QChar(0x2026)));
    EXPECT_EQ(middle.shown(longName, 2000), longName);
    EXPECT_EQ(middle.shown(longName + QStringLiteral(" again"), 2000), longName + QStringLiteral(" again"));
}

TEST(ElidedLineCacheTest, DrawsLikeDrawingTheTextDirectly)
{
    ElidedLineCache lines(kitFont(11), Qt::ElideRight);
    const QString text = QStringLiteral("Glimora folder");
    // One cache serves both scales, so a line prepared at 1 must not be reused as it is at 2.
    for (const qreal scale : { 1.0, 2.0 }) {
        QImage cached(QSize(160, 24) * scale, QImage::Format_ARGB32_Premultiplied);
        cached.setDevicePixelRatio(scale);
        cached.fill(Qt::white);
        // Copied before anything is drawn, so both images start with the same size, pixel ratio
        // and white ground.
        QImage direct = cached;
        {
            QPainter painter(&cached);
            painter.setPen(Qt::black);
            lines.draw(painter, 4, 3, text, 150);
        }
        {
            QPainter painter(&direct);
            painter.setPen(Qt::black);
            painter.setFont(lines.font());
            painter.drawText(QRectF(4, 3, 150, lines.lineHeight()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             text);
        }
        EXPECT_EQ(cached, direct) << scale;
    }
}

} // namespace
} // namespace glimora
