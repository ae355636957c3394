// The pictures a section transition moves and fades: the widget as a grab
// shows it, at the device pixel ratio asked for, whether the memory is new
// or kept from an earlier picture of another size.
#include "ui/kit/transition_canvas.h"

#include <QApplication>
#include <QPainter>
#include <QThreadPool>
#include <QWidget>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// Blue on the left half, a red square in the top-right corner.
class Pattern : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width() / 2, height()), Qt::blue);
        painter.fillRect(QRect(width() - 10, 0, 10, 10), Qt::red);
    }
};

TEST(TransitionCanvas, PicturesShowTheWidgetAsAGrabDoes)
{
    Pattern widget;
    // A large picture first, then smaller and larger ones: kept memory of
    // another size must neither show through nor cut a picture short.
    for (const QSize size : {QSize(300, 200), QSize(120, 80), QSize(400, 260)}) {
        widget.resize(size);
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(QStringLiteral("%1x%2 at %3").arg(size.width()).arg(size.height()).arg(ratio).toStdString());
            const QImage picture = TransitionCanvas::picture(&widget, ratio, false);
            ASSERT_EQ(picture.size(), size * ratio);
            EXPECT_EQ(picture.devicePixelRatio(), ratio);
            const auto at = [&](int x, int y) { return picture.pixel(int(x * ratio), int(y * ratio)); };
            EXPECT_EQ(at(5, size.height() - 5), QColor(Qt::blue).rgba());
            EXPECT_EQ(at(size.width() - 5, 5), QColor(Qt::red).rgba());
            EXPECT_EQ(qAlpha(at(size.width() - 5, size.height() - 5)), 0) << "not transparent where nothing is drawn";
        }
    }
    // With the background, as the leaving section is taken.
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::green);
    widget.setPalette(palette);
    const QImage withBackground = TransitionCanvas::picture(&widget, 1, true);
    EXPECT_EQ(withBackground.pixel(widget.width() - 5, widget.height() - 5), QColor(Qt::green).rgba());
    EXPECT_EQ(withBackground.convertToFormat(QImage::Format_RGB32),
              widget.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Memory made ready ahead serves the next picture, and a picture handed
// on (as the leaving section's is) stays whole after another is taken.
TEST(TransitionCanvas, PreparedMemoryServesPicturesThatStayWhole)
{
    Pattern widget;
    widget.resize(200, 100);
    TransitionCanvas::prepare(widget.size());
    QThreadPool::globalInstance()->waitForDone();
    const QImage first = TransitionCanvas::picture(&widget, 1, false);
    const QImage kept = first.copy();
    widget.resize(100, 50);
    const QImage second = TransitionCanvas::picture(&widget, 1, false);
    EXPECT_EQ(first, kept) << "a second picture drew into the first one's memory";
    EXPECT_EQ(second.size(), QSize(100, 50));
}

} // namespace
