#pragma once

#include <QString>
#include <functional>

class QFontMetricsF;
class QPainter;
class QWidget;

namespace glimora {

// A debug hook for the layout check: every text a view cuts short to a
// width goes through elidedText(), which tells an installed recorder what
// was asked for and what is shown, and by which widget. Without a recorder
// (always, outside the check) it only elides.
class TextFitProbe {
public:
    // `widget` shows `shown` for `text`; a later report for the same widget
    // and text replaces an earlier one.
    using Recorder = std::function<void(const QWidget *widget, const QString &text, const QString &shown)>;

    static void setRecorder(Recorder recorder);
    static bool isRecording();
    static void report(const QWidget *widget, const QString &text, const QString &shown);
    // The widget a painter draws on, or null for an image or a picture.
    static const QWidget *paintedWidget(const QPainter &painter);
};

// `text` cut with an ellipsis to `width` (a size goes whole, see
// heldElision), reported for `owner`.
QString elidedText(const QFontMetricsF &metrics, const QString &text, Qt::TextElideMode mode, qreal width,
                   const QWidget *owner);
// The same for a text drawn by `painter`, reported for the widget it paints.
QString elidedText(const QFontMetricsF &metrics, const QString &text, Qt::TextElideMode mode, qreal width,
                   const QPainter &painter);

} // namespace glimora
