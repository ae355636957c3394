#pragma once

#include "model/capture.h"
#include "services/thumbnail_service.h"

#include <QColor>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <atomic>

namespace glimora::test {

// A thumbnail service without disk cache whose renders are solid images:
// the colour named by the capture's file name ("red.png" is red), none for
// names starting with "broken". Renders can be held back to watch a view
// while its load runs.
class FakeThumbnails {
public:
    FakeThumbnails()
        : service_(ThumbnailService::Options{ std::nullopt, 4, [this](const QString &path, CaptureFormat, ThumbnailSize) {
              if (holding_.load())
                  gate_.acquire();
              ++renders_;
              const QString stem = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
              if (stem.startsWith(QLatin1String("broken")))
                  return QImage();
              QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
              image.fill(QColor::isValidColorName(stem) ? QColor::fromString(stem) : QColor(Qt::gray));
              return image;
          } })
    {
    }
    ~FakeThumbnails()
    {
        release(64);
        service_.waitForIdle();
    }

    ThumbnailService &service() { return service_; }
    void hold() { holding_ = true; }
    void release(int count = 1)
    {
        holding_ = false;
        gate_.release(count);
    }
    int renders() const { return renders_.load(); }

    static Capture capture(const QString &name, CaptureFormat format = CaptureFormat::png)
    {
        Capture capture;
        capture.filename = name;
        capture.id = QStringLiteral("/library/") + name;
        capture.format = format;
        capture.modifiedAt = Date::fromReferenceSeconds(700000000.5);
        capture.fileSize = 1000;
        return capture;
    }

private:
    std::atomic<bool> holding_ = false;
    QSemaphore gate_;
    std::atomic<int> renders_ = 0;
    ThumbnailService service_;
};

inline QRgb centreColour(const QImage &image)
{
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
}

} // namespace glimora::test
