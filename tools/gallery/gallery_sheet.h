#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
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
