// glimora-gallery: renders the interface kit's views offscreen to PNG files,
// in the light and the dark appearance at scale 1 and 2, so that a person
// can look at every view and state without running the app.
//
//   glimora-gallery [--language <code>] <output folder> [name filter]
//
// --language renders in one of the nine interface languages, given by its
// locale ("de", "pt-BR", "zh-Hans") or its stored name ("german"); the files
// then carry the locale in their names ("settings-de-light@1x.png").

#include "gallery_sheet.h"

#include "foundation/localization.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

namespace glimora::gallery {

namespace {

bool renderSheet(const GallerySheet &sheet, const QString &suffix, EffectiveAppearance appearance, int scale,
                 const QDir &folder)
{
    applyAppearance(appearance);
    const std::unique_ptr<QWidget> widget = showSheet(sheet);
    const QImage image = renderShown(*widget, scale);
    const QString fileName = QStringLiteral("%1%2-%3@%4x.png")
                                 .arg(sheet.name, suffix, appearance == EffectiveAppearance::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                 .arg(scale);
    const bool saved = image.save(folder.filePath(fileName));
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(folder.filePath(fileName)));
    return saved;
}

} // namespace
} // namespace glimora::gallery

int main(int argc, char **argv)
{
    using namespace glimora;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gallery::applyInterfaceLook();
    gallery::holdStill();
    QStringList arguments = QApplication::arguments();
    const auto usage = [] {
        std::fprintf(stderr, "usage: glimora-gallery [--language <de|fr|ja|…>] <output folder> [name filter]\n");
        return 2;
    };
    QString suffix;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--language")); at > 0) {
        const std::optional<AppLanguage> language = at + 1 < arguments.size()
                                                        ? gallery::languageNamed(arguments.at(at + 1))
                                                        : std::nullopt;
        if (!language)
            return usage();
        Localization::shared().applyLanguage(*language);
        suffix = QLatin1Char('-') + localeIdentifier(*language);
        arguments.remove(at, 2);
    }
    if (arguments.size() < 2 || arguments.at(1).startsWith(QLatin1Char('-')))
        return usage();
    QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    const QString filter = arguments.size() > 2 ? arguments.at(2) : QString();

    bool ok = true;
    for (const gallery::GallerySheet &sheet : gallery::gallerySheets()) {
        if (!filter.isEmpty() && !sheet.name.contains(filter))
            continue;
        for (EffectiveAppearance appearance : {EffectiveAppearance::light, EffectiveAppearance::dark})
            for (int scale : {1, 2})
                ok = gallery::renderSheet(sheet, suffix, appearance, scale, folder) && ok;
    }
    return ok ? 0 : 1;
}
