#include "ui/vector/vector_image.h"

#include "ui/vector/svg_document_cache.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QThread>
#include <cmath>
#include <unordered_map>

namespace glimora {

namespace {

struct RenderingKey {
    QString name;
    bool isTemplate;
    QRgba64 foreground;
    QSizeF size;
    qreal devicePixelRatio;

    bool operator==(const RenderingKey &other) const
    {
        return name == other.name && isTemplate == other.isTemplate && foreground == other.foreground
            && size == other.size && devicePixelRatio == other.devicePixelRatio;
    }
};

struct RenderingKeyHash {
    std::size_t operator()(const RenderingKey &key) const
    {
        return qHashMulti(0, key.name, key.isTemplate, quint64(key.foreground), key.size.width(), key.size.height(),
                          key.devicePixelRatio);
    }
};

// Renderings of resources at the sizes and colours in use; the set is small
// (a few dozen icons in a few colours), so it is simply emptied if it ever
// grows past a bound. Under renderingMutex(): workers draw icons into shared
// layers too (LayerPreparation).
std::unordered_map<RenderingKey, QImage, RenderingKeyHash> &renderingCache()
{
    static std::unordered_map<RenderingKey, QImage, RenderingKeyHash> cache;
    return cache;
}

QMutex &renderingMutex()
{
    static QMutex mutex;
    return mutex;
}

constexpr std::size_t maximumCachedRenderings = 1024;
constexpr qreal maximumCachedSide = 512; // device pixels

} // namespace

VectorImage::VectorImage(QString name, bool isTemplate, std::optional<QColor> color, QWidget *parent)
    : QWidget(parent), name_(std::move(name)), isTemplate_(isTemplate), color_(color)
{
}

void VectorImage::drawDocument(QPainter &painter, const SVGDocument &document, const QRectF &frame,
                               bool isTemplate, const QColor &foreground)
{
    const QSizeF viewBox = document.size;
    if (viewBox.width() <= 0 || viewBox.height() <= 0 || frame.isEmpty())
        return;
    const qreal scale = std::min(frame.width() / viewBox.width(), frame.height() / viewBox.height());
    const QPointF offset(frame.x() + (frame.width() - viewBox.width() * scale) / 2,
                         frame.y() + (frame.height() - viewBox.height() * scale) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(offset);
    painter.scale(scale, scale);
    // The documents are shared by every thread, and a QPainterPath builds the
    // form the paint engine fills on its first drawing, unguarded: filled on
    // two threads at once, one could free that form while the other reads
    // it. The GUI thread fills the shared paths; a worker (a layer made
    // ahead, LayerPreparation) fills copies of its own.
    const bool onGuiThread =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    for (const SVGDocument::Shape &shape : document.shapes) {
        const bool usesForeground = isTemplate || shape.paint.kind == SVGDocument::Paint::Kind::currentColor;
        const QColor colour = usesForeground ? foreground : shape.paint.color;
        if (onGuiThread) {
            painter.fillPath(shape.path, colour);
        } else {
            QPainterPath own;
            own.setFillRule(shape.path.fillRule());
            own.addPath(shape.path);
            painter.fillPath(own, colour);
        }
    }
    painter.restore();
}

void VectorImage::paint(QPainter &painter, const QRectF &frame, const QString &name, bool isTemplate,
                        const QColor &foreground)
{
    if (frame.isEmpty())
        return;
    // A rendering can stand in when the painter only moves and scales
    // uniformly (device pixel ratio included); rotated or sheared drawing
    // fills the paths directly.
    // Large artwork is drawn directly too, so the cache stays small.
    const QTransform device = painter.deviceTransform();
    const bool axisAligned = device.type() <= QTransform::TxScale && device.m11() > 0 && device.m11() == device.m22();
    const bool small = frame.width() * device.m11() <= maximumCachedSide && frame.height() * device.m22() <= maximumCachedSide;
    if (!axisAligned || !small) {
        if (const SVGDocument *document = loadSVGDocument(name))
            drawDocument(painter, *document, frame, isTemplate, foreground);
        return;
    }

    const qreal ratio = device.m11();
    RenderingKey key{name, isTemplate, foreground.rgba64(), frame.size(), ratio};
    QImage rendering;
    {
        const QMutexLocker lock(&renderingMutex());
        if (const auto found = renderingCache().find(key); found != renderingCache().end())
            rendering = found->second;
    }
    if (rendering.isNull()) {
        const SVGDocument *document = loadSVGDocument(name);
        if (!document)
            return;
        rendering = QImage(int(std::ceil(frame.width() * ratio)), int(std::ceil(frame.height() * ratio)),
                           QImage::Format_ARGB32_Premultiplied);
        rendering.setDevicePixelRatio(ratio);
        rendering.fill(Qt::transparent);
        {
            QPainter imagePainter(&rendering);
            drawDocument(imagePainter, *document, QRectF(QPointF(0, 0), frame.size()), isTemplate, foreground);
        }
        const QMutexLocker lock(&renderingMutex());
        auto &cache = renderingCache();
        if (cache.size() >= maximumCachedRenderings)
            cache.clear();
        cache.try_emplace(std::move(key), rendering);
    }
    // Placed on whole device pixels, so the rendering is copied, not resampled.
    const QPointF devicePoint = device.map(frame.topLeft());
    const QPointF snapped(std::round(devicePoint.x()), std::round(devicePoint.y()));
    painter.drawImage(device.inverted().map(snapped), rendering);
}

void VectorImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), name_, isTemplate_, color_.value_or(palette().color(QPalette::WindowText)));
}

} // namespace glimora
