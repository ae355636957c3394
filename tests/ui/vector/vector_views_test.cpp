/*
 * Draws the vector widgets and static painting functions into transparent images and checks single
 * pixels, sizes, log messages and what assistive technology sees. Widgets pass through one render
 * helper, while documents and the mosaic are painted directly into an image, so their placement
 * can be checked without a window. The images hold premultiplied colours, which is why translucent
 * pixels are converted back before they are compared. The tests create widgets and so need a
 * running Qt application, also for fonts and palettes.
 */
#include "foundation/palette.h"
#include "ui/kit/intro_screenshot_mosaic.h"
#include "ui/vector/brand_lockup.h"
#include "ui/vector/brand_wordmark.h"
#include "ui/vector/glimora_app_icon.h"
#include "ui/vector/phosphor_image.h"
#include "ui/vector/svg_document.h"
#include "ui/vector/vector_image.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <thread>

using namespace glimora;

namespace {

QImage render(QWidget &widget, qreal ratio = 1)
{
    // A widget with a preferred size is given that size. One without keeps the size its test set,
    // so such a test has to resize it first.
    if (widget.sizeHint().isValid())
        widget.resize(widget.sizeHint());
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // The image has more pixels at ratio 2, but the painter goes on working in the widget's own
    // units: a 32 point icon fills 64 by 64 pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Passing only DrawChildren leaves out the window background. Otherwise the background would
    // fill the transparent image and no longer tell which pixels the widget drew.
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return image;
}

// Every pixel that shows anything is the colour, at some coverage.
void expectOnlyColour(const QImage &image, QColor colour)
{
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Stored channels are scaled by alpha: a red of 200 at alpha 128 is held as about 100.
            // Undoing that makes edge pixels comparable with the full colour.
            const QColor pixel = QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
            if (pixel.alpha() == 0)
                continue;
            // Opaque pixels must match exactly. Pixels with alpha from 1 to 32 are skipped,
            // because there a single stored step is worth 8 levels or more once unpremultiplied,
            // too coarse to tell colours apart.
            if (pixel.alpha() == 255) {
                ++opaque;
                ASSERT_EQ(pixel.rgb(), colour.rgb()) << x << "," << y;
            } else if (pixel.alpha() > 32) {
                // Unpremultiplying an edge pixel loses a little precision.
                ASSERT_NEAR(pixel.red(), colour.red(), 8) << x << "," << y;
                ASSERT_NEAR(pixel.green(), colour.green(), 8) << x << "," << y;
                ASSERT_NEAR(pixel.blue(), colour.blue(), 8) << x << "," << y;
            }
        }
    }
    // An empty image would pass the loop above without a single comparison, so some fully covered
    // pixels are required.
    EXPECT_GT(opaque, 20);
}

TEST(PhosphorImage, DrawsEveryShapeInTheTintOfTheAppearanceItIsShownIn)
{
    const QColor tint(200, 30, 60);
    const QColor darkTint(240, 120, 150);
    for (qreal ratio : {1.0, 2.0}) {
        PhosphorImage icon(PhosphorIcon::arrowsClockwise, 32, DynamicColor(tint, darkTint));
        // The palette tells the icon which appearance it is shown in. Setting another one later
        // must switch the tint of the same object, so the colour may not be fixed at construction.
        icon.setPalette(Palette::interfacePalette(EffectiveAppearance::light));
        expectOnlyColour(render(icon, ratio), tint);
        // The same icon after a switch to dark.
        icon.setPalette(Palette::interfacePalette(EffectiveAppearance::dark));
        expectOnlyColour(render(icon, ratio), darkTint);
    }
    // A template ignores the colours the file paints in.
    const auto document = SVGDocument::parse(
        "<svg viewBox='0 0 10 10'><rect width='5' height='10' fill='#ff0000'/><rect x='5' width='5' height='10' fill='white'/></svg>");
    ASSERT_TRUE(document);
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    VectorImage::drawDocument(painter, *document, QRectF(0, 0, 20, 20), true, tint);
    painter.end();
    expectOnlyColour(image, tint);
    // The two halves are red and white in the file and meet at x = 10 in this image. One pixel
    // from each side shows that both shapes took the tint.
    EXPECT_EQ(image.pixel(2, 2), tint.rgba());
    EXPECT_EQ(image.pixel(17, 17), tint.rgba());
}

TEST(PhosphorImage, WithoutAColourTakesTheInheritedForeground)
{
    const QColor accent = Palette::accent().light();
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::WindowText, accent);
    parent.setPalette(palette);
    // No colour is passed, so the icon has to take the WindowText colour that reaches it from the
    // parent's palette.
    auto *icon = new PhosphorImage(PhosphorIcon::star, 24);
    auto *layout = new QVBoxLayout(&parent);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the icon to the layout makes it a child of the parent, which then owns and deletes
    // it. The palette is inherited through the same link.
    layout->addWidget(icon);
    parent.resize(24, 24);
    expectOnlyColour(render(*icon), accent);
}

TEST(VectorImage, FitsTheArtworkCentredKeepingItsAspectRatio)
{
    const auto document = SVGDocument::parse("<svg viewBox='0 0 20 10'><rect width='20' height='10'/></svg>");
    ASSERT_TRUE(document);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The scale is the smaller of 40 / 20 and 40 / 10, so 2, and the artwork covers rows 10 to 29.
    // Red is passed with tinting off and must not appear anywhere.
    VectorImage::drawDocument(painter, *document, QRectF(0, 0, 40, 40), false, Qt::red);
    painter.end();
    // 40 by 20, centred vertically; the artwork's own black.
    EXPECT_EQ(qAlpha(image.pixel(20, 5)), 0);
    // The first and the last covered row are both solid black, so the artwork ends exactly on
    // pixel edges and is not shifted by a fraction.
    EXPECT_EQ(image.pixel(0, 10), QColor(Qt::black).rgba());
    EXPECT_EQ(image.pixel(39, 29), QColor(Qt::black).rgba());
    EXPECT_EQ(qAlpha(image.pixel(20, 35)), 0);
}

// Workers (layers made ahead) draw from copies of the shared paths: the
// picture is the one the GUI thread draws, winding rule included (the inner
// square turns the same way, so it is filled, not a hole).
TEST(VectorImage, AWorkerDrawsTheDocumentAsTheGuiThreadDoes)
{
    const auto document = SVGDocument::parse("<svg viewBox='0 0 10 10'><path d='M0 0H10V10H0Z M2 2H8V8H2Z'/></svg>");
    ASSERT_TRUE(document);
    const auto drawn = [&] {
        QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        VectorImage::drawDocument(painter, *document, QRectF(0, 0, 30, 30), true, Qt::blue);
        return image;
    };
    QImage onWorker;
    // The worker draws first and is joined before the GUI thread starts, so the two never draw at
    // the same time and the image can be read without a lock.
    std::thread([&] { onWorker = drawn(); }).join();
    const QImage onGuiThread = drawn();
    EXPECT_EQ(onWorker, onGuiThread);
    // At scale 3 the inner square covers 6 to 24, so this pixel is at its centre. Under the
    // odd-even rule it would be a transparent hole in both pictures, and comparing them alone
    // would not notice.
    EXPECT_EQ(onWorker.pixel(15, 15), QColor(Qt::blue).rgba());
}

TEST(VectorViews, DecorationsAreSkippedAndBrandMarksReadAsOneLabel)
{
    // Shown, since hidden widgets are invisible to assistive technology anyway.
    QWidget window;
    // Lets show() mark the widgets as visible without putting a window on the screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto *layout = new QVBoxLayout(&window);
    auto *icon = new PhosphorImage(PhosphorIcon::star, 16);
    auto *appIcon = new GlimoraAppIcon(29);
    auto *wordmark = new BrandWordmark(20, BrandWordmark::standardBaselineRatio, BrandWordmark::standardAspectRatio);
    auto *lockup = new BrandLockup(20);
    auto *mosaic = new IntroScreenshotMosaic(8);
    // The layout hands each widget over to the window, which deletes them when the test ends.
    for (QWidget *view : {static_cast<QWidget *>(icon), static_cast<QWidget *>(appIcon),
                          static_cast<QWidget *>(wordmark), static_cast<QWidget *>(lockup),
                          static_cast<QWidget *>(mosaic)})
        layout->addWidget(view);
    window.show();

    for (QWidget *decorative :
         {static_cast<QWidget *>(icon), static_cast<QWidget *>(appIcon), static_cast<QWidget *>(mosaic)}) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(decorative);
        ASSERT_NE(accessible, nullptr);
        // The decorations are on show, so this state comes from how they present themselves to
        // assistive technology and not from being hidden.
        EXPECT_TRUE(accessible->state().invisible);
    }
    for (QWidget *brand : {static_cast<QWidget *>(wordmark), static_cast<QWidget *>(lockup)}) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(brand);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Glimora Pro"));
        // Having no children keeps the picture and the word beside it from being read out a second
        // time, one by one.
        EXPECT_EQ(accessible->childCount(), 0);
        EXPECT_FALSE(accessible->state().invisible);
    }
}

// A Qt message handler is a plain function and cannot hold a reference to a test's list, so the
// list is reached through this pointer. It is null outside the capturing test.
QStringList *capturedMessages = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedMessages)
        capturedMessages->append(message);
}

TEST(VectorImage, AMissingResourceDrawsNothingAndLogsOnEveryDraw)
{
    QStringList messages;
    capturedMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    VectorImage image(QStringLiteral("no-such-artwork"), true, Qt::red);
    image.resize(16, 16);
    const QImage first = render(image);
    const QImage second = render(image);
    // The earlier handler goes back before the pointer is cleared and before anything is checked,
    // so later messages no longer reach a list that is local to this test.
    qInstallMessageHandler(previous);
    capturedMessages = nullptr;

    // Two renders must give exactly two messages. Comparing the whole list also rules out any
    // other message logged along the way.
    EXPECT_EQ(messages, QStringList(2, QStringLiteral("SVG resource no-such-artwork is missing or unreadable")));
    QImage blank(16, 16, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    EXPECT_EQ(first, blank);
    EXPECT_EQ(second, blank);
}

TEST(BrandLockup, SizesAtHeightTwenty)
{
    const BrandLockup::Layout lockup = BrandLockup::layout(20);
    EXPECT_EQ(lockup.iconFrame.size(), QSizeF(29, 29));
    const BrandWordmark::Layout &wordmark = lockup.wordmark;
    // The image frame is relative to the wordmark's own origin, so the two are added before
    // measuring the gap from the icon.
    EXPECT_DOUBLE_EQ(lockup.wordmarkOrigin.x() + wordmark.imageFrame.left() - lockup.iconFrame.right(), 11);
    // The artwork is 843 by 233, so at height 20 its width is 20 × 843 / 233, about 72.36.
    EXPECT_NEAR(wordmark.imageFrame.width(), 72.36, 0.005);
    EXPECT_DOUBLE_EQ(wordmark.imageFrame.height(), 20);
    // Centred beside the icon, then 1.2 down.
    EXPECT_DOUBLE_EQ(lockup.wordmarkOrigin.y(), (lockup.size.height() - wordmark.size.height()) / 2 + 1.2);
    EXPECT_DOUBLE_EQ(wordmark.textOrigin.x() - wordmark.imageFrame.right(), 6);
    EXPECT_EQ(wordmark.font.pixelSize(), 16);
    EXPECT_EQ(wordmark.text, QStringLiteral("Pro"));
    // "Pro" stands on the lettering's baseline.
    EXPECT_DOUBLE_EQ(wordmark.textOrigin.y(), wordmark.imageFrame.top() + 20 * 176.5 / 233);
    EXPECT_DOUBLE_EQ(lockup.size.height(), 29);
    // The word "Pro" makes the wordmark's width depend on the font, so the total is built from the
    // measured width and not from a fixed number.
    EXPECT_DOUBLE_EQ(lockup.size.width(), 29 + 11 + wordmark.size.width());

    BrandLockup view(20);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Glimora Pro"));
    // The width is rounded up, as rounding down could cut off the last fraction of the text.
    EXPECT_EQ(view.sizeHint(), QSize(int(std::ceil(lockup.size.width())), 29));
    // Something is drawn in the icon's frame and in the wordmark's.
    const QImage image = render(view);
    EXPECT_GT(qAlpha(image.pixel(14, 14)), 0);
    bool inked = false;
    // The lettering starts at 29 + 11 = 40 and runs to about 112. The scan along row 17 stays
    // inside that span, because a single fixed pixel could fall between two letters.
    for (int x = 45; x < 110 && !inked; ++x)
        inked = qAlpha(image.pixel(x, 17)) > 128;
    EXPECT_TRUE(inked);
}

QImage solid(QColor colour, QSize size = QSize(300, 200))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QImage renderMosaic(const SampleImages &samples, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Painting is a static function that takes its samples and palette as arguments, so missing
    // pictures can be tried without touching the shared ones or creating a widget.
    IntroScreenshotMosaic::paint(painter, QRectF(QPointF(), size), 8, samples,
                                 Palette::interfacePalette(EffectiveAppearance::light));
    return image;
}

TEST(IntroScreenshotMosaic, TilesFillTheirQuartersWithTwoPointLinesBetween)
{
    // The line takes 2 from each direction: (200 - 2) / 2 = 99 and (140 - 2) / 2 = 69. The second
    // column therefore starts at 101 and the second row at 71. Tiles run left to right, then top
    // to bottom.
    const auto tiles = IntroScreenshotMosaic::tileFrames(QRectF(0, 0, 200, 140));
    EXPECT_EQ(tiles[0], QRectF(0, 0, 99, 69));
    EXPECT_EQ(tiles[1], QRectF(101, 0, 99, 69));
    EXPECT_EQ(tiles[2], QRectF(0, 71, 99, 69));
    EXPECT_EQ(tiles[3], QRectF(101, 71, 99, 69));

    // Wide samples are cropped to fill the tile, never letterboxed.
    const SampleImages samples{solid(Qt::red, QSize(600, 100)), solid(Qt::green), solid(Qt::blue), solid(Qt::yellow)};
    const QImage image = renderMosaic(samples, QSize(200, 140));
    // Filling a 69 high tile scales the 600 by 100 sample to 414 by 69 and crops the sides. Fitted
    // whole it would be only 16.5 high, so red near the top and the bottom edge proves the crop.
    EXPECT_EQ(image.pixel(10, 2), QColor(Qt::red).rgba());
    EXPECT_EQ(image.pixel(50, 67), QColor(Qt::red).rgba());
    EXPECT_EQ(image.pixel(150, 30), QColor(Qt::green).rgba());
    EXPECT_EQ(image.pixel(50, 100), QColor(Qt::blue).rgba());
    EXPECT_EQ(image.pixel(150, 100), QColor(Qt::yellow).rgba());
    // The lines show the border colour.
    const QColor border = Palette::border().light();
    // The vertical line covers columns 99 and 100 and the horizontal one rows 69 and 70, so these
    // points touch both pixels of each line.
    for (const QPoint gap : {QPoint(99, 30), QPoint(100, 100), QPoint(50, 69), QPoint(150, 70)}) {
        // The border colour may be translucent, so it is unpremultiplied first, and its alpha may
        // be off by one from rounding.
        const QColor pixel = QColor::fromRgba(qUnpremultiply(image.pixel(gap)));
        EXPECT_NEAR(pixel.alpha(), border.alpha(), 1) << gap.x() << "," << gap.y();
        EXPECT_EQ(pixel.rgb(), border.rgb()) << gap.x() << "," << gap.y();
    }
    // The outer corners are rounded off.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(199, 139)), 0);
}

TEST(IntroScreenshotMosaic, AMissingSampleShowsThePlaceholder)
{
    // The third sample is the bottom left tile. Its neighbours must keep their own pictures, not
    // move up to fill the gap.
    const SampleImages samples{solid(Qt::red), solid(Qt::green), std::nullopt, solid(Qt::yellow)};
    const QImage image = renderMosaic(samples, QSize(200, 140));
    EXPECT_EQ(image.pixel(50, 100), Palette::imagePlaceholder().light().rgba());
    EXPECT_EQ(image.pixel(50, 30), QColor(Qt::red).rgba());
    EXPECT_EQ(image.pixel(150, 30), QColor(Qt::green).rgba());
    EXPECT_EQ(image.pixel(150, 100), QColor(Qt::yellow).rgba());
}

TEST(IntroScreenshotMosaic, BundledSamplesLoadDownscaled)
{
    const SampleImages &samples = sharedSampleImages();
    for (const auto &sample : samples) {
        ASSERT_TRUE(sample.has_value());
        // The limit applies to the longer side, whichever that is, so it holds for wide and tall
        // samples alike.
        EXPECT_LE(std::max(sample->width(), sample->height()), 384);
    }
    // Comparing addresses shows that both calls return the same stored object and not two equal
    // copies.
    EXPECT_EQ(&samples, &sharedSampleImages()); // loaded once
    EXPECT_FALSE(loadSampleImage(QStringLiteral("no-such-sample"), 384).has_value());
    const auto small = loadSampleImage(QStringLiteral("fennick_001"), 100);
    ASSERT_TRUE(small);
    EXPECT_EQ(std::max(small->width(), small->height()), 100);
}

} // namespace
