#pragma once

#include "model/capture_format.h"

#include <QWidget>

class QPainter;

namespace glimora {

// The small dark label naming a capture's file format ("PNG", "JPG",
// "PDF") on cards and rows. The format names stay as they are in every
// language.
class FormatBadge : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 10;
    static constexpr qreal horizontalPadding = 6;
    static constexpr qreal verticalPadding = 2;
    static constexpr qreal cornerRadius = 4;
    static constexpr qreal fillOpacity = 0.72;

    explicit FormatBadge(CaptureFormat format, QWidget *parent = nullptr);

    CaptureFormat format() const { return format_; }
    static QString badgeText(CaptureFormat format);
    // The badge's size, and the badge painted into a frame of that size: what
    // painted cards draw without a widget of their own.
    static QSizeF badgeSize(CaptureFormat format);
    static void paint(QPainter &painter, const QRectF &frame, CaptureFormat format);
    // The two parts of paint(): the rounded plate, then the label over it.
    static void paintPlate(QPainter &painter, const QRectF &frame);
    static void paintLabel(QPainter &painter, const QRectF &frame, CaptureFormat format);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CaptureFormat format_;
};

} // namespace glimora
