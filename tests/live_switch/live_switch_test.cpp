// Every gallery sheet, built in one appearance or language and then switched
// to the other, looks as the sheet built in the other from the start: light
// and dark both ways, English and German both ways, at scale 1. What the
// views fixed while they were built (a colour, a pinned style sheet, a text
// in the old language or a date in the old locale) shows up as pixels that
// differ.
//
// Set GLIMORA_LIVE_SWITCH_OUTPUT to a folder to keep the pictures of each
// mismatch (fresh, switched and their difference).

#include "gallery_sheet.h"
#include "sheet_render.h"

#include "app/appearance_applier.h"
#include "foundation/localization.h"
#include "platform/desktop_color_scheme.h"
#include "services/thumbnail_service.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace glimora {
namespace {

using gallery::GallerySheet;

// The desktop states no colour scheme: only the preference counts.
class SilentColorScheme : public DesktopColorScheme {
public:
    std::optional<EffectiveAppearance> preferredAppearance() override { return std::nullopt; }
};

struct Look {
    EffectiveAppearance appearance;
    AppLanguage language;
};

constexpr Look lightEnglish{EffectiveAppearance::light, AppLanguage::english};
constexpr Look darkEnglish{EffectiveAppearance::dark, AppLanguage::english};
constexpr Look lightGerman{EffectiveAppearance::light, AppLanguage::german};

QString describe(const Look &look)
{
    return QStringLiteral("%1/%2").arg(look.appearance == EffectiveAppearance::dark ? "dark" : "light",
                                       localeIdentifier(look.language));
}

AppearanceApplier &applier()
{
    static SilentColorScheme scheme;
    static AppearanceApplier applier(&scheme);
    return applier;
}

// Switches the whole application the way the settings do.
void apply(const Look &look)
{
    applier().apply(look.appearance == EffectiveAppearance::dark ? AppearancePreference::dark
                                                                 : AppearancePreference::light);
    Localization::shared().applyLanguage(look.language);
}

// Lets what a build or a switch set off run to its end: posted events,
// deferred rebuilds, animations (the longest take 0.28 s) and thumbnail
// loads.
void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ThumbnailService::shared().waitForIdle();
    QApplication::processEvents();
}

struct Sheet {
    std::unique_ptr<QWidget> widget;
    QSize size;

    QImage render() { return gallery::renderSheetWidget(*widget, size, 1); }
};

Sheet build(const GallerySheet &sheet, const Look &look)
{
    apply(look);
    Sheet built{std::unique_ptr<QWidget>(sheet.make()), QSize()};
    built.size = gallery::showSheetWidget(*built.widget, sheet.size);
    settle(320);
    return built;
}

struct Difference {
    int pixels = 0;
    QRect bounds;
};

// Channels may differ by `tolerance` where antialiasing rounds differently.
Difference compare(const QImage &expected, const QImage &actual, QImage *picture)
{
    constexpr int tolerance = 24;
    Difference difference;
    const QImage a = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage b = actual.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) {
        difference.pixels = std::max(a.width() * a.height(), 1);
        return difference;
    }
    if (picture) {
        *picture = QImage(a.size(), QImage::Format_ARGB32);
        picture->fill(Qt::white);
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = lineA[x];
            const QRgb pb = lineB[x];
            const int delta = std::max({std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                        std::abs(qBlue(pa) - qBlue(pb)), std::abs(qAlpha(pa) - qAlpha(pb))});
            if (delta <= tolerance)
                continue;
            ++difference.pixels;
            difference.bounds |= QRect(x, y, 1, 1);
            if (picture)
                picture->setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    return difference;
}

class LiveSwitch : public ::testing::TestWithParam<int> {
protected:
    const GallerySheet &sheet() const { return gallery::gallerySheets().at(size_t(GetParam())); }

    // Builds in `from`, shows it, switches to `to` and compares with `fresh`.
    void expectSwitchMatches(const Look &from, const Look &to, const QImage &fresh)
    {
        Sheet switched = build(sheet(), from);
        switched.render(); // painted once in the old look, as a window would be
        apply(to);
        settle(320);
        const QImage after = switched.render();
        switched.widget.reset();
        QImage picture;
        const QString output = qEnvironmentVariable("GLIMORA_LIVE_SWITCH_OUTPUT");
        const Difference difference = compare(fresh, after, output.isEmpty() ? nullptr : &picture);
        if (difference.pixels > 0 && !output.isEmpty()) {
            QDir(output).mkpath(QStringLiteral("."));
            QString stem = QStringLiteral("%1-%2-to-%3").arg(sheet().name, describe(from), describe(to));
            stem.replace(QLatin1Char('/'), QLatin1Char('_'));
            fresh.save(QDir(output).filePath(stem + QStringLiteral("-fresh.png")));
            after.save(QDir(output).filePath(stem + QStringLiteral("-switched.png")));
            picture.save(QDir(output).filePath(stem + QStringLiteral("-difference.png")));
        }
        const QRect &b = difference.bounds;
        EXPECT_EQ(difference.pixels, 0)
            << qPrintable(sheet().name) << ": built " << qPrintable(describe(from)) << ", switched to "
            << qPrintable(describe(to)) << ": " << difference.pixels << " pixels differ from a fresh "
            << qPrintable(describe(to)) << " build, within x " << b.left() << "–" << b.right() << ", y " << b.top()
            << "–" << b.bottom();
    }
};

QImage freshRender(const GallerySheet &sheet, const Look &look)
{
    Sheet fresh = build(sheet, look);
    return fresh.render();
}

TEST_P(LiveSwitch, AppearanceSwitchesMatchAFreshBuild)
{
    const QImage light = freshRender(sheet(), lightEnglish);
    const QImage dark = freshRender(sheet(), darkEnglish);
    expectSwitchMatches(darkEnglish, lightEnglish, light);
    expectSwitchMatches(lightEnglish, darkEnglish, dark);
}

TEST_P(LiveSwitch, LanguageSwitchesMatchAFreshBuild)
{
    const QImage english = freshRender(sheet(), lightEnglish);
    const QImage german = freshRender(sheet(), lightGerman);
    expectSwitchMatches(lightEnglish, lightGerman, german);
    expectSwitchMatches(lightGerman, lightEnglish, english);
}

std::vector<int> sheetIndexes()
{
    std::vector<int> indexes(gallery::gallerySheets().size());
    for (size_t index = 0; index < indexes.size(); ++index)
        indexes[index] = int(index);
    return indexes;
}

std::string sheetTestName(const ::testing::TestParamInfo<int> &info)
{
    std::string name = gallery::gallerySheets().at(size_t(info.param)).name.toStdString();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sheets, LiveSwitch, ::testing::ValuesIn(sheetIndexes()), sheetTestName);

} // namespace
} // namespace glimora
