/*
 * Cuts texts to a width through heldElision and tells one shared recorder what came out. Both
 * elidedText() overloads return the cut text whether or not a recorder is set; they differ in how
 * the widget is found. report() does nothing when there is no recorder or no widget.
 */
#include "ui/kit/text_fit_probe.h"

#include "ui/kit/held_elision.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace glimora {

namespace {

TextFitProbe::Recorder &installedRecorder()
{
    static TextFitProbe::Recorder recorder;
    return recorder;
}

} // namespace

void TextFitProbe::setRecorder(Recorder recorder)
{
    // An empty recorder turns reporting off again.
    installedRecorder() = std::move(recorder);
}

bool TextFitProbe::isRecording()
{
    return bool(installedRecorder());
}

void TextFitProbe::report(const QWidget *widget, const QString &text, const QString &shown)
{
    if (const Recorder &recorder = installedRecorder(); recorder && widget)
        recorder(widget, text, shown);
}

const QWidget *TextFitProbe::paintedWidget(const QPainter &painter)
{
    // A widget rendered into an image still paints itself: the painter
    // keeps the widget as its device and redirects the drawing.
    return painter.device() && painter.device()->devType() == QInternal::Widget
               ? static_cast<const QWidget *>(painter.device())
               : nullptr;
}

QString elidedText(const QFontMetricsF &metrics, const QString &text, Qt::TextElideMode mode, qreal width,
                   const QWidget *owner)
{
    const QString shown = heldElision::elidedText(metrics, text, mode, width);
    TextFitProbe::report(owner, text, shown);
    return shown;
}

QString elidedText(const QFontMetricsF &metrics, const QString &text, Qt::TextElideMode mode, qreal width,
                   const QPainter &painter)
{
    const QString shown = heldElision::elidedText(metrics, text, mode, width);
    // Asked first so that without a recorder the painter's device is not looked up.
    if (TextFitProbe::isRecording())
        TextFitProbe::report(TextFitProbe::paintedWidget(painter), text, shown);
    return shown;
}

} // namespace glimora
