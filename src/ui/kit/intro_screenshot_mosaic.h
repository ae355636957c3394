#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

namespace glimora {

// The four sample screenshots shipped with the application, in tile order
// (top left, top right, bottom left, bottom right); a sample that could not
// be loaded is absent.
using SampleImages = std::array<std::optional<QImage>, 4>;

// The sample resource ":/samples/<name>.png" decoded at once, scaled down to
// at most maxPixelSize pixels on its longer side; nullopt when it is missing
// or unreadable.
std::optional<QImage> loadSampleImage(const QString &name, int maxPixelSize);

// The process's samples, loaded together on first use and kept. GUI thread.
const SampleImages &sharedSampleImages();

// A decorative two-by-two mosaic of the sample screenshots with thin lines
// between the tiles, clipped to a rounded rectangle. Never the user's own
// captures.
class IntroScreenshotMosaic : public QWidget {
    Q_OBJECT
public:
    explicit IntroScreenshotMosaic(qreal cornerRadius, QWidget *parent = nullptr);
    // With samples of the caller's choosing in place of the shared ones.
    IntroScreenshotMosaic(qreal cornerRadius, SampleImages samples, QWidget *parent = nullptr);

    qreal cornerRadius() const { return cornerRadius_; }

    static constexpr qreal tileSpacing = 2;
    // The four tile rectangles of a mosaic filling `frame`, in tile order.
    static std::array<QRectF, 4> tileFrames(const QRectF &frame);
    static void paint(QPainter &painter, const QRectF &frame, qreal cornerRadius, const SampleImages &samples,
                      const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal cornerRadius_;
    std::optional<SampleImages> samples_;
};

} // namespace glimora
