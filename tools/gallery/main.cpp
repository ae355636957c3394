// glimora-gallery: renders the interface kit's views offscreen to PNG files,
// in the light and the dark appearance at scale 1 and 2, so that a person
// can look at every view and state without running the app.
//
//   glimora-gallery [--language <code>] [--focus-walk] <output folder> [name filter]
//
// --language renders in one of the nine interface languages, given by its
// locale ("de", "pt-BR", "zh-Hans") or its stored name ("german"); the files
// then carry the locale in their names ("settings-de-light@1x.png").
//
// --focus-walk makes the sheet the active window and presses Tab as a user
// would, rendering it once per stop ("settings-focus03-light@1x.png") until
// the focus comes round, and prints what each stop shows of its focus: the
// kit's ring (and whether something cuts it), or the style's own mark.

#include "gallery_sheet.h"

#include "foundation/localization.h"

#include "ui/kit/focus_ring.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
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

// What the focused widget shows of its focus: its ring, whole or cut by
// what lies around it, or nothing of the kit's (the style draws its own).
QString focusMark(QWidget *focused)
{
    FocusRing *ring = focused ? FocusRing::of(focused) : nullptr;
    if (!ring)
        return QStringLiteral("style");
    if (!ring->isVisible())
        return QStringLiteral("RING-HIDDEN");
    // The ring's rectangle in the window against what every parent lets
    // be seen of it.
    QWidget *window = ring->window();
    const QRect wanted(ring->mapTo(window, QPoint()), ring->size());
    QRect shown = wanted;
    for (QWidget *parent = ring->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        shown = shown.intersected(QRect(parent->mapTo(window, QPoint()), parent->size()));
    if (shown != wanted)
        return QStringLiteral("RING-CUT");
    return QStringLiteral("ring");
}

// Presses Tab on the focused widget (or the window) as the keyboard does.
void pressTab(QWidget &window)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &window, &release);
    QApplication::processEvents();
}

bool renderFocusWalk(const GallerySheet &sheet, const QString &suffix, EffectiveAppearance appearance, int scale,
                     const QDir &folder)
{
    constexpr int stopLimit = 60;
    applyAppearance(appearance);
    const std::unique_ptr<QWidget> widget = showSheet(sheet);
    QApplication::setActiveWindow(widget.get());
    QApplication::processEvents();
    bool ok = true;
    QList<QWidget *> seen;
    for (int stop = 1; stop <= stopLimit; ++stop) {
        pressTab(*widget);
        QWidget *focused = QApplication::focusWidget();
        if (!focused || seen.contains(focused))
            break;
        seen << focused;
        const QImage image = renderShown(*widget, scale);
        const QString fileName = QStringLiteral("%1%2-focus%3-%4@%5x.png")
                                     .arg(sheet.name, suffix)
                                     .arg(stop, 2, 10, QLatin1Char('0'))
                                     .arg(appearance == EffectiveAppearance::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                     .arg(scale);
        const bool saved = image.save(folder.filePath(fileName));
        ok = saved && ok;
        std::printf("%s %s %s %s \"%s\" %s\n", saved ? "wrote" : "FAILED", qPrintable(folder.filePath(fileName)),
                    focused->metaObject()->className(), qPrintable(focused->objectName()),
                    qPrintable(focused->accessibleName()), qPrintable(focusMark(focused)));
    }
    return ok;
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
    const bool focusWalk = arguments.removeAll(QStringLiteral("--focus-walk")) > 0;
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
                ok = (focusWalk ? gallery::renderFocusWalk(sheet, suffix, appearance, scale, folder)
                                : gallery::renderSheet(sheet, suffix, appearance, scale, folder))
                     && ok;
    }
    return ok ? 0 : 1;
}
