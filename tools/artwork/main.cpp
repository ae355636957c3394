// glimora-artwork: regenerates the raster artwork kept under resources/:
// the PNG application icon (rendered from "glimora-icon" by the app's own
// SVG renderer), once at 512 pixels and once per size of the desktop's
// hicolor icon theme (installed with the program), and the seven synthetic sample screenshots that the overview
// mosaic and the welcome story show, which are made-up pages of fictional
// sites, never anyone's real captures. The pages are drawn on a 480 × 300
// design grid and written at 1.6 times that, so the story's largest tile
// (351 points wide) stays sharp at twice the pixel density.
//
//   glimora-artwork <resources folder>

#include "ui/vector/svg_document_cache.h"
#include "ui/vector/vector_image.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

using namespace glimora;

namespace {

// Describes one page to draw. The texts point at string literals, so nothing here is owned or
// freed.
struct SamplePage {
    // Serves twice: as the file name of the picture, and, cut at the first underscore, as the site
    // name in the navigation bar. "orvanto_001 (1)" is thus shown as "orvanto".
    const char *name;
    const char *site;
    // Drawn by the article, table and landing page layouts only. The shop grid and the dashboard
    // leave it out.
    const char *headline;
    QColor accent;
    QColor background;
    int layout; // 0 article, 1 shop grid, 2 dashboard, 3 landing page, 4 table
};

constexpr int sampleWidth = 480;
constexpr int sampleHeight = 300;
// Turns the 480 by 300 grid into a picture of 768 by 480 pixels.
constexpr qreal sampleScale = 1.6;

QFont font(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont result(QStringLiteral("DejaVu Sans"));
    // The size is set in pixels of the design grid, so it does not depend on the screen's
    // resolution, and the painter's scale enlarges it along with everything else.
    result.setPixelSize(pixelSize);
    result.setWeight(weight);
    return result;
}

void textBars(QPainter &painter, int x, int y, int width, int lines, QColor colour, int seed)
{
    for (int i = 0; i < lines; ++i) {
        // Shortens each line by less than a third of the width. With width 270 and seed 1 the
        // first two lines are 270 - 11 = 259 and 270 - 48 = 222 long. The width must be at least
        // 3, as a smaller one would make the integer divisor zero.
        const int length = width - ((i * 37 + seed * 11) % (width / 3));
        painter.setBrush(colour);
        // The last line is halved so that it looks like the end of a paragraph. A block of one
        // line is therefore always a half line.
        painter.drawRoundedRect(QRectF(x, y + i * 12, i == lines - 1 ? length / 2 : length, 6), 3, 3);
    }
}

// Fills the top 62 units, 28 for the window bar and 34 for the site's navigation, so the layouts
// start below that. It expects the pen to be off and switches it off again after each text,
// because the shapes that follow rely on it.
void browserChrome(QPainter &painter, const SamplePage &page)
{
    painter.fillRect(0, 0, sampleWidth, 28, QColor(232, 234, 237));
    const QColor lights[] = {QColor(240, 113, 103), QColor(255, 209, 102), QColor(44, 194, 176)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(lights[i]);
        painter.drawEllipse(QPointF(14 + i * 14, 14), 4.5, 4.5);
    }
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(70, 6, 340, 16), 8, 8);
    painter.setPen(QColor(95, 99, 104));
    painter.setFont(font(10));
    painter.drawText(QRectF(82, 6, 320, 16), Qt::AlignVCenter, QString::fromLatin1(page.site));
    painter.setPen(Qt::NoPen);
    // The site's own navigation bar.
    painter.fillRect(0, 28, sampleWidth, 34, page.background);
    painter.setPen(page.accent);
    painter.setFont(font(14, QFont::Bold));
    painter.drawText(QRectF(16, 28, 200, 34), Qt::AlignVCenter, QString::fromLatin1(page.name).section('_', 0, 0));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        // Translucent black darkens whatever background the page has, so one colour suits all
        // sites.
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawRoundedRect(QRectF(250 + i * 52, 42, 40, 6), 3, 3);
    }
}

QImage samplePage(const SamplePage &page)
{
    // The format has no alpha channel, as a page covers its whole picture.
    QImage image(qRound(sampleWidth * sampleScale), qRound(sampleHeight * sampleScale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // From here on everything is drawn in design units. Text and curves are drawn at the final
    // size, so they are not blurred as they would be by enlarging a finished picture.
    painter.scale(sampleScale, sampleScale);
    // Having no pen is the resting state for all the drawing below. Text needs one, so each piece
    // of text sets it and then clears it again.
    painter.setPen(Qt::NoPen);
    browserChrome(painter, page);
    const QColor ink(40, 44, 52);
    const QColor grey(200, 204, 210);
    switch (page.layout) {
    case 0: { // article with a picture
        painter.setPen(ink);
        painter.setFont(font(20, QFont::Bold));
        painter.drawText(QRectF(24, 76, 300, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(page.headline));
        painter.setPen(Qt::NoPen);
        // The bars reach at most x = 294, which leaves a gap before the picture at 316. The
        // twelfth one ends at y = 254.
        textBars(painter, 24, 116, 270, 12, grey, 1);
        // The gradient's points are page coordinates, not relative to the shape. They run across
        // the picture from a light tone at the top left to the accent at the bottom right.
        QLinearGradient sky(320, 80, 456, 230);
        sky.setColorAt(0, page.accent.lighter(160));
        sky.setColorAt(1, page.accent);
        painter.setBrush(sky);
        painter.drawRoundedRect(QRectF(316, 80, 140, 150), 8, 8);
        painter.setBrush(page.accent.darker(150));
        // The lower corners repeat the picture's radius of 8 as curves. With square corners the
        // hills would stick out beyond the rounded frame.
        QPainterPath hills;
        hills.moveTo(316, 210);
        hills.lineTo(360, 160);
        hills.lineTo(395, 195);
        hills.lineTo(420, 170);
        hills.lineTo(456, 210);
        hills.lineTo(456, 222);
        hills.quadTo(456, 230, 448, 230);
        hills.lineTo(324, 230);
        hills.quadTo(316, 230, 316, 222);
        hills.closeSubpath();
        painter.drawPath(hills);
        painter.setBrush(QColor(255, 236, 170));
        painter.drawEllipse(QPointF(426, 110), 12, 12);
        break;
    }
    case 1: { // shop grid
        for (int i = 0; i < 8; ++i) {
            const int column = i % 4;
            const int row = i / 4;
            // Four cards of 100 at a step of 112 run from x = 20 to 456, and the two rows end at y
            // = 286, so the grid fits the 480 by 300 page.
            const QRectF card(20 + column * 112, 76 + row * 110, 100, 100);
            painter.setBrush(QColor(246, 246, 248));
            painter.drawRoundedRect(card, 8, 8);
            // Moves the hue on by 40 degrees per card, wrapping at 360, so the goods differ while
            // saturation and brightness stay equal. The accent needs a hue of its own, since Qt
            // reports -1 for greys.
            painter.setBrush(QColor::fromHsv((page.accent.hue() + i * 40) % 360, 120, 230));
            painter.drawRoundedRect(card.adjusted(10, 8, -10, -38), 6, 6);
            painter.setBrush(grey);
            painter.drawRoundedRect(QRectF(card.x() + 10, card.bottom() - 26, 60, 6), 3, 3);
            painter.setBrush(page.accent);
            painter.drawRoundedRect(QRectF(card.x() + 10, card.bottom() - 14, 34, 6), 3, 3);
        }
        break;
    }
    case 2: { // dashboard
        painter.fillRect(0, 62, 96, sampleHeight - 62, QColor(245, 247, 250));
        textBars(painter, 16, 82, 64, 8, grey, 2);
        for (int i = 0; i < 3; ++i) {
            const QRectF tile(112 + i * 120, 76, 108, 56);
            painter.setBrush(QColor(248, 249, 251));
            painter.drawRoundedRect(tile, 8, 8);
            painter.setPen(ink);
            painter.setFont(font(16, QFont::Bold));
            // The figures are simply made up by the formula: 128, 475 and 822.
            painter.drawText(tile.adjusted(10, 6, 0, -22), Qt::AlignLeft | Qt::AlignVCenter,
                             QString::number(128 + i * 347));
            painter.setPen(Qt::NoPen);
            painter.setBrush(grey);
            painter.drawRoundedRect(QRectF(tile.x() + 10, tile.bottom() - 16, 56, 6), 3, 3);
        }
        const QRectF chart(112, 146, 348, 136);
        painter.setBrush(QColor(248, 249, 251));
        painter.drawRoundedRect(chart, 8, 8);
        for (int i = 0; i < 12; ++i) {
            // Gives heights from 20 to 109, for example 37 and then 70 for the first two bars. The
            // chart leaves 124 above the bars' base line, so none can rise out of its panel.
            const double height = 20 + ((i * 53 + 17) % 90);
            painter.setBrush(i % 3 == 2 ? page.accent.lighter(140) : page.accent);
            painter.drawRoundedRect(QRectF(chart.x() + 16 + i * 27, chart.bottom() - 12 - height, 16, height), 3, 3);
        }
        break;
    }
    case 4: { // a report table with a filter row
        painter.setPen(ink);
        painter.setFont(font(18, QFont::Bold));
        painter.drawText(QRectF(24, 72, 300, 26), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(page.headline));
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            // Only the first filter takes the accent, which makes it look selected.
            painter.setBrush(i == 0 ? page.accent : QColor(236, 238, 242));
            painter.drawRoundedRect(QRectF(24 + i * 76, 106, 68, 20), 10, 10);
        }
        painter.setBrush(QColor(246, 247, 249));
        painter.drawRoundedRect(QRectF(24, 136, 432, 22), 4, 4);
        for (int row = 0; row < 6; ++row) {
            const qreal y = 166 + row * 22;
            painter.setBrush(QColor::fromHsv((page.accent.hue() + row * 50) % 360, 90, 235));
            painter.drawEllipse(QPointF(38, y + 8), 7, 7);
            // One line is drawn at half length, so the 150 given here comes out as a bar of 75 or
            // a little less. The row number serves as the seed and varies it.
            textBars(painter, 54, int(y + 5), 150, 1, grey, row);
            painter.setBrush(row % 2 ? page.accent.lighter(170) : QColor(225, 245, 232));
            painter.drawRoundedRect(QRectF(260, y + 2, 54, 12), 6, 6);
            painter.setBrush(grey);
            // The same offset is added to the start and taken from the width, so the bars differ
            // in length but all end at x = 420, like a right-aligned column of figures.
            painter.drawRoundedRect(QRectF(350 + (row * 13) % 30, y + 5, 70 - (row * 13) % 30, 6), 3, 3);
        }
        break;
    }
    // Layout 3 has no case of its own and arrives here, as would any other number not handled
    // above.
    default: { // landing page
        QLinearGradient hero(0, 62, sampleWidth, 200);
        hero.setColorAt(0, page.accent);
        hero.setColorAt(1, page.accent.darker(140));
        painter.fillRect(QRectF(0, 62, sampleWidth, 150), hero);
        painter.setPen(Qt::white);
        painter.setFont(font(22, QFont::Bold));
        painter.drawText(QRectF(0, 86, sampleWidth, 34), Qt::AlignCenter, QString::fromLatin1(page.headline));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.drawRoundedRect(QRectF(150, 128, 180, 7), 3.5, 3.5);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(190, 154, 100, 28), 14, 14);
        for (int i = 0; i < 3; ++i) {
            const QRectF feature(28 + i * 148, 226, 128, 60);
            painter.setBrush(page.accent.lighter(185));
            painter.drawEllipse(QPointF(feature.x() + 14, feature.y() + 14), 12, 12);
            // The bars start 34 in from the feature's edge, clear of the circle, which ends at 26.
            textBars(painter, int(feature.x() + 34), int(feature.y() + 6), 90, 4, grey, i);
        }
        break;
    }
    }
    return image;
}

// Draws the icon as a square and saves it. The result is false both when the artwork cannot be
// loaded and when the file cannot be written, so the caller reports the two alike.
bool writeAppIcon(const QString &path, int size)
{
    const SVGDocument *document = loadSVGDocument(QStringLiteral("glimora-icon"));
    if (!document)
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it has to be cleared for the area around the
    // artwork to be transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Tinting is off, so the icon keeps the colours of its file and black is not applied as a
    // tint.
    VectorImage::drawDocument(painter, *document, QRectF(0, 0, size, size), false, Qt::black);
    // The painter has to be finished before the image is saved, so that all drawing has reached
    // it.
    painter.end();
    return image.save(path);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before the application object exists, since that is when Qt picks its
    // platform. The offscreen one lets the tool run without a display, and a choice already made
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after the application object is created, because Qt removes the options it knows
    // from the argument count.
    if (argc != 2) {
        std::fprintf(stderr, "usage: glimora-artwork <resources folder>\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const SamplePage pages[] = {
        {"fennick_001", "fennick.example/journal/autumn-trails", "Autumn trails", QColor(214, 124, 58), QColor(253, 246, 238), 0},
        {"tessoma_001", "tessoma.example/shop/new", "New arrivals", QColor(98, 84, 200), QColor(244, 242, 253), 1},
        {"orvanto_001", "app.orvanto.example/overview", "Overview", QColor(14, 127, 118), QColor(240, 248, 247), 2},
        {"quillabe_001", "quillabe.example", "Write with quiet focus", QColor(196, 64, 110), QColor(253, 240, 245), 3},
        {"orvanto_001 (1)", "app.orvanto.example/reports/weekly", "Weekly report", QColor(14, 127, 118), QColor(240, 248, 247), 4},
        {"quillabe_001 (1)", "quillabe.example/pricing", "Plans for every writer", QColor(196, 64, 110), QColor(253, 240, 245), 1},
        {"brisolet_001", "brisolet.example/recipes/spring-galette", "Spring galette", QColor(201, 150, 32), QColor(254, 250, 236), 0},
    };
    // Collects failures without stopping, so one bad file still lets the others be written and the
    // output lists each result.
    bool ok = true;
    for (const SamplePage &page : pages) {
        const QString path = resources.filePath(QStringLiteral("samples/%1.png").arg(QString::fromUtf8(page.name)));
        // PNG is lossless, so the low quality value only asks Qt for stronger compression. Saving
        // does not create folders, so samples must already exist under the given folder or the
        // page is reported as failed.
        const bool saved = samplePage(page).save(path, "png", 9);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        ok = ok && saved;
    }
    const QString iconPath = resources.filePath(QStringLiteral("com.tessoma.GlimoraPro.png"));
    bool iconSaved = writeAppIcon(iconPath, 512);
    std::printf("%s %s\n", iconSaved ? "wrote" : "FAILED", qPrintable(iconPath));
    // Each size drawn from the vector source, so small icons stay crisp
    // rather than being scaled down from the large one.
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        // Both markers take the same number, so 16 gives "hicolor/16x16/apps".
        const QString folder = resources.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
        const QString path = QDir(folder).filePath(QStringLiteral("com.tessoma.GlimoraPro.png"));
        // mkpath also succeeds when the folder already exists, so the tool can be run again. If it
        // fails, drawing is not attempted.
        const bool saved = QDir().mkpath(folder) && writeAppIcon(path, size);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        iconSaved = iconSaved && saved;
    }
    // The exit code is 0 only if all pages and icons were written. It is 1 after any failure,
    // while wrong usage returned 2 further up.
    return ok && iconSaved ? 0 : 1;
}
