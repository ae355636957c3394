/*
 * Draws a capture's thumbnail inside a rounded frame of fixed height and turns a left double click
 * into openRequested. The loader holds both the capture and its image: setCapture passes it a new
 * capture, its changed signal schedules a repaint, and painting reads from it. Loading follows
 * visibility, started on show and stopped on hide.
 */
#include "ui/inspector/inspector_preview.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/thumbnail_view.h"

#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace glimora {

InspectorPreview::InspectorPreview(const Capture &capture, QWidget *parent)
    : QWidget(parent), loader_(capture, ThumbnailSize::inspector)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&loader_, &ThumbnailLoader::changed, this, qOverload<>(&QWidget::update));
    retranslate();
}

void InspectorPreview::setCapture(const Capture &capture)
{
    loader_.setCapture(capture);
    retranslate();
}

void InspectorPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF frame(rect());
    const QPainterPath shape = continuousRoundedRect(frame, cornerRadius);
    // The clip is for the thumbnail alone. It is dropped again before the border is drawn, so the
    // stroke along the same outline is not subject to it.
    painter.save();
    painter.setClipPath(shape);
    ThumbnailView::paint(painter, frame, loader_, ThumbnailContentMode::fit, palette());
    painter.restore();
    paintContinuousRoundedRect(painter, frame, cornerRadius, Qt::transparent,
                               Palette::border().resolved(Palette::appearanceOf(palette())), 1);
}

void InspectorPreview::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT openRequested();
    QWidget::mouseDoubleClickEvent(event);
}

void InspectorPreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loader_.start();
}

void InspectorPreview::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    loader_.stop();
}

void InspectorPreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Reads the filename back from the loader, so setCapture must give the loader its capture first.
// Only the last suffix is dropped: "shot.v2.png" is announced as "shot.v2".
void InspectorPreview::retranslate()
{
    setToolTip(plainToolTip(localize(QStringLiteral("Double-click to open"))));
    setAccessibleName(localize(QStringLiteral("Preview of %@"), { QFileInfo(loader_.capture().filename).completeBaseName() }));
}

} // namespace glimora
