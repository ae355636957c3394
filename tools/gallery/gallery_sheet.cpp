#include "gallery_sheet.h"

#include "foundation/palette.h"
#include "services/thumbnail_service.h"
#include "ui/kit/animation_clock.h"
#include "ui/kit/interface_font.h"
#include "ui/kit/interface_style.h"
#include "ui/kit/scaled_thumbnail_cache.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleHints>

namespace glimora::gallery {

std::vector<GallerySheet> &gallerySheets()
{
    static std::vector<GallerySheet> sheets;
    return sheets;
}

void applyInterfaceLook()
{
    QApplication::setStyle(new InterfaceStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    applyInterfaceFont();
}

void holdStill()
{
    AnimationClock::setPaused(true);
    // A flash time of zero keeps the text cursor shown.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void applyAppearance(EffectiveAppearance appearance)
{
    Palette::setCurrentAppearance(appearance);
    QApplication::setPalette(Palette::interfacePalette(appearance));
}

std::optional<AppLanguage> languageNamed(const QString &name)
{
    if (const std::optional<AppLanguage> language = fromRaw<AppLanguage>(name))
        return language;
    const std::optional<QString> code = supportedLanguageCode(name);
    for (const AppLanguage language : allCases<AppLanguage>()) {
        if (code && language != AppLanguage::system && localeIdentifier(language) == *code)
            return language;
    }
    return std::nullopt;
}

AppLanguage currentLanguage()
{
    const QLocale current = Localization::shared().locale();
    for (const AppLanguage language : allCases<AppLanguage>()) {
        if (language != AppLanguage::system && locale(language) == current)
            return language;
    }
    return AppLanguage::system;
}

std::unique_ptr<QWidget> showSheet(const GallerySheet &sheet)
{
    std::unique_ptr<QWidget> widget(sheet.make());
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->setAutoFillBackground(true);
    widget->setPalette(QApplication::palette());
    widget->resize(sheet.size.isEmpty() ? widget->sizeHint().expandedTo(QSize(1, 1)) : sheet.size);
    widget->show();
    QApplication::processEvents();
    // The thumbnail loads the views started are finished and delivered
    // before the sheet is drawn: a load that fails shows "No preview" on
    // every run, not only when it happened to finish in time.
    ThumbnailService::shared().waitForIdle();
    QApplication::processEvents();
    return widget;
}

QImage renderShown(QWidget &widget, int scale)
{
    const QSize size = widget.size();
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Thumbnails are scaled for their pixel size while first painted; the
    // sheet shows them as they settle, once their scalings are kept. Views
    // that keep what they drew as an image draw their first paints straight
    // onto the device instead, which may round an antialiased edge pixel
    // otherwise: every sheet is painted often enough to show the kept
    // images, whatever number of paints its scalings took.
    constexpr int settledPass = 2;
    for (int pass = 0; pass < 4; ++pass) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        widget.render(&painter);
        painter.end();
        if (pass >= settledPass && ScaledThumbnailCache::shared().pendingCount() == 0)
            break;
        ScaledThumbnailCache::shared().finishPending();
        QApplication::processEvents();
    }
    return image;
}

} // namespace glimora::gallery
