#pragma once

#include "foundation/localization.h"
#include "foundation/palette.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace glimora::gallery {

// One picture the gallery writes: a widget built fresh for each appearance
// and scale, laid out at `size` (points) and rendered offscreen.
struct GallerySheet {
    QString name;  // file stem: "<name>-<light|dark>@<scale>x.png"
    QSize size;    // points; an empty size takes the widget's size hint
    std::function<QWidget *()> make;
};

// Every sheet compiled into the gallery, in registration order.
std::vector<GallerySheet> &gallerySheets();

// The application's own style and font, as the app sets them.
void applyInterfaceLook();
// Endless animations stand still: spinners show one phase and the text
// cursor stays lit, so a sheet looks the same whenever it is drawn.
void holdStill();
void applyAppearance(EffectiveAppearance appearance);
// The language named by a locale ("de", "pt_BR") or a stored raw value.
std::optional<AppLanguage> languageNamed(const QString &name);
// The language the gallery draws in, for views that apply the language their
// defaults store (the root view does on creation): they store this one.
AppLanguage currentLanguage();
// `sheet`'s widget built, laid out at its size (a window keeps at least its
// minimum size), shown offscreen and settled: ready to draw or inspect.
std::unique_ptr<QWidget> showSheet(const GallerySheet &sheet);
// A shown sheet drawn at `scale`, once its thumbnails have settled.
QImage renderShown(QWidget &widget, int scale);

// Registers sheets from a file-scope object, so a new sheet file only has to
// be dropped into tools/gallery/.
struct GallerySheetRegistration {
    explicit GallerySheetRegistration(GallerySheet sheet) { gallerySheets().push_back(std::move(sheet)); }
};

} // namespace glimora::gallery

#define GLIMORA_GALLERY_CONCAT_(a, b) a##b
#define GLIMORA_GALLERY_CONCAT(a, b) GLIMORA_GALLERY_CONCAT_(a, b)
// GLIMORA_GALLERY_SHEET("name", QSize(w, h), [] { return new SomeWidget; });
#define GLIMORA_GALLERY_SHEET(...)                                                                             \
    static const ::glimora::gallery::GallerySheetRegistration GLIMORA_GALLERY_CONCAT(gallerySheet_, __LINE__)( \
        ::glimora::gallery::GallerySheet{__VA_ARGS__})
