#pragma once

#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>

namespace glimora::test {

// A width × height image whose top `bandHeight` rows are `top` and the rest
// `rest`, so tests can tell which part of a source a thumbnail kept.
inline QImage bandedImage(int width, int height, int bandHeight, QColor top, QColor rest,
                          QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(rest);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, width, bandHeight, top);
    return image;
}

inline bool writeImage(const QImage &image, const QString &path, const QByteArray &format,
                       QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
{
    QImageWriter writer(path, format);
    writer.setTransformation(transformation);
    return writer.write(image);
}

// A one-page PDF of `points` whose top `bandPoints` are painted black.
inline bool writePdf(const QString &path, QSizeF points, qreal bandPoints)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(points, QPageSize::Point));
    writer.setPageMargins({0, 0, 0, 0});
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.fillRect(QRectF(0, 0, points.width(), bandPoints), Qt::black);
    return painter.end();
}

// The first bytes of a JPEG and of a PNG file.
inline bool isJpegData(const QByteArray &data) { return data.startsWith("\xff\xd8\xff"); }
inline bool isPngData(const QByteArray &data) { return data.startsWith("\x89PNG\r\n\x1a\n"); }

} // namespace glimora::test
