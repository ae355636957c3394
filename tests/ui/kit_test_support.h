#pragma once

#include "support/fake_reduce_motion.h"
#include "ui/kit/motion.h"

#include "foundation/palette.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QWheelEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <cstdlib>
#include <QWidget>

namespace glimora::test {

// Installs a reduce-motion setting for the life of a test, so animated
// states can be read at once (reduced) or watched as they move.
class ScopedReduceMotion {
public:
    explicit ScopedReduceMotion(bool reduced) : source_(reduced) { Motion::setReduceMotionSource(&source_); }
    ~ScopedReduceMotion() { Motion::setReduceMotionSource(nullptr); }
    ScopedReduceMotion(const ScopedReduceMotion &) = delete;
    ScopedReduceMotion &operator=(const ScopedReduceMotion &) = delete;

private:
    FakeReduceMotion source_;
};

// The largest difference of any channel between two images of one size,
// compared as pixels of `format`.
inline int largestChannelDifference(const QImage &a, const QImage &b,
                                    QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    const QImage left = a.convertToFormat(format);
    const QImage right = b.convertToFormat(format);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            for (int shift : { 0, 8, 16, 24 })
                largest = std::max(largest, std::abs(int((rowA[x] >> shift) & 0xff) - int((rowB[x] >> shift) & 0xff)));
    }
    return largest;
}

// A widget under the palette of one appearance.
inline void showInAppearance(QWidget &widget, EffectiveAppearance appearance)
{
    widget.setPalette(Palette::interfacePalette(appearance));
}

// One notch of the mouse wheel (down for a negative count) over the middle
// of `widget`, delivered as the window system delivers it: what does not
// take it passes it on to the widget's parents.
inline void turnWheelOver(QWidget *widget, int notches = -1)
{
    const QPointF position = QRectF(widget->rect()).center();
    QWheelEvent wheel(position, widget->mapToGlobal(position), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(widget, &wheel);
}

// What the copy key, pressed on `label`, puts on the clipboard.
inline QString copiedWithKeys(QWidget &label)
{
    QApplication::clipboard()->clear();
    QTest::keySequence(&label, QKeySequence::Copy);
    return QApplication::clipboard()->text();
}

} // namespace glimora::test
