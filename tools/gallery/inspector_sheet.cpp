// The capture inspector over a generated library whose thumbnails are in the
// memory cache: a PNG with embedded extension metadata, tags, notes and a
// custom viewport; a PDF in a project; a Desktop screenshot; nothing
// selected; and a selection of five.

#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "app/library_view.h"
#include "foundation/app_paths.h"

#include "services/metadata_store.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"
#include "ui/inspector/inspector_capture_pane.h"
#include "ui/inspector/inspector_notes_editor.h"
#include "ui/inspector/inspector_tag_editor.h"
#include "ui/inspector/inspector_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// Builds four sheets of the inspector, each over a generated library instead of real files.
// makeLibrary prepares the captures, their metadata and their cached thumbnails; a builder then
// creates an InspectorView on that model, selects captures by id, refreshes the view and ties the
// library's lifetime to it with owning. framed adds the caption and forces the common column size.
// Ids are file paths, so a capture that is renamed or moved needs its id, its thumbnails and its
// selection to follow.
constexpr int columnWidth = 340;
constexpr int columnHeight = 1240;

QImage pagePicture(const QColor &tint, QSize size)
{
    // A new QImage holds uninitialised pixels, so the fill has to come before anything is drawn.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF6, 0xF7, 0xF9));
    QPainter painter(&image);
    const qreal unit = size.width() / 560.0;
    painter.scale(unit, unit);
    painter.fillRect(QRectF(0, 0, 560, 56), tint);
    painter.fillRect(QRectF(32, 96, 300, 24), tint.lighter(150));
    painter.fillRect(QRectF(32, 140, 496, 12), QColor(0xD8, 0xDC, 0xE3));
    painter.fillRect(QRectF(32, 164, 420, 12), QColor(0xD8, 0xDC, 0xE3));
    painter.fillRect(QRectF(32, 210, 230, 140), tint.lighter(170));
    painter.fillRect(QRectF(296, 210, 230, 140), QColor(0xE4, 0xE7, 0xEC));
    return image;
}

// Puts a grid and an inspector picture for each capture into the shared memory cache. The keys are
// computed from the captures, so call this once their fields are final, and again after changing
// them.
void cacheThumbnails(const QList<Capture> &captures)
{
    static const QColor tints[] = { QColor(0x4C, 0x7A, 0xE0), QColor(0xE0, 0x6C, 0x4C), QColor(0x3F, 0xA7, 0x6B),
                                    QColor(0x9B, 0x59, 0xB6), QColor(0xE0, 0xB0, 0x3C) };
    ThumbnailMemoryCache &cache = ThumbnailService::shared().memoryCache();
    for (int index = 0; index < captures.size(); ++index) {
        // The tints repeat after five: the capture at index 5 gets the first colour again.
        const QColor tint = tints[index % 5];
        cache.insert(thumbnailCacheKey(captures[index], ThumbnailSize::grid), pagePicture(tint, QSize(560, 385)));
        cache.insert(thumbnailCacheKey(captures[index], ThumbnailSize::inspector), pagePicture(tint, QSize(960, 660)));
    }
}

// Makes a library of seven captures and one Desktop screenshot, then turns the first capture into
// the annotated PNG and the last into the PDF. The other five keep their generated names, "Capture
// 2.png" to "Capture 6.png". The library has no parent yet; the caller hands it to a view with
// owning.
gallery::GalleryLibrary *makeLibrary()
{
    auto *library = new gallery::GalleryLibrary(nullptr);
    library->addCaptures(6, std::nullopt, 2);
    library->addProject(QStringLiteral("Client work"), 1);
    library->connectDesktop(1);
    // A copy of the model's list: the edits below reach the model only through setCaptures.
    QList<Capture> captures = library->model().captures();

    // page and pdf refer to elements of the local list and are used until the metadata is stored,
    // so nothing may be added to or removed from the list in between.
    Capture &page = captures[0];
    page.filename = QStringLiteral("Pricing page – annual plans.png");
    // The id is the path of the file, so it is built again from the new name.
    page.id = gallery::GalleryLibrary::libraryPath() + QLatin1Char('/') + page.filename;
    page.pixelWidth = 2880;
    page.pixelHeight = 5400;
    page.inferredKind = CaptureKind::desktop;
    page.embedded = EmbeddedCaptureMetadata();
    page.embedded.edit().pageURL = WebAddress(QUrl(QStringLiteral("https://www.example.com/pricing?plan=annual")));
    page.embedded.edit().hostname = QStringLiteral("www.example.com");
    page.embedded.edit().capturedAt = page.createdAt;
    page.embedded.edit().viewport = EmbeddedCaptureMetadata::Viewport{ QStringLiteral("desktop1440"), std::nullopt, 1440, 900 };
    page.embedded.edit().capture = EmbeddedCaptureMetadata::CaptureDetails{ QStringLiteral("full-page"), 2, 3, std::nullopt };
    page.embedded.edit().extensionVersion = QStringLiteral("1.4.0");

    // The last capture is the one addProject made, "Capture 7.png" in "Client work"; its new id
    // keeps that folder.
    Capture &pdf = captures.last();
    pdf.filename = QStringLiteral("Quarterly report.pdf");
    pdf.id = gallery::GalleryLibrary::libraryPath() + QStringLiteral("/Client work/") + pdf.filename;
    pdf.format = CaptureFormat::pdf;
    pdf.pixelWidth = 595;
    pdf.pixelHeight = 842;
    pdf.pageCount = 14;
    pdf.fileSize = 4'812'000;
    library->model().setCaptures(captures);

    // Metadata is filed by capture id, so this comes after both ids have been changed.
    MetadataStore &store = library->model().metadata();
    store.setFavorite(true, page.id);
    store.addTag(QStringLiteral("Pricing"), page.id);
    store.addTag(QStringLiteral("Competitor"), page.id);
    store.addTag(QStringLiteral("Q4 review"), page.id);
    store.setText(MetadataStore::TextField::notes, QStringLiteral("Annual toggle sits above the plans; compare with ours."), page.id);
    store.setViewport(QStringLiteral("Custom · 1280 × 800"), page.id);
    store.setKind(CaptureKind::mobile, pdf.id);

    cacheThumbnails(captures);
    // Desktop captures are kept in a list apart from the library's, so they need a call of their
    // own.
    cacheThumbnails(library->model().desktopCaptures());
    return library;
}

// Builds an inspector with the given ids selected, the first of them as the primary one; an empty
// list leaves no selection and no primary. Each call makes its own library, so the selections on
// one sheet do not affect each other.
QWidget *inspector(const QStringList &selected)
{
    gallery::GalleryLibrary *library = makeLibrary();
    LibraryViewModel &model = library->model();
    auto *view = new InspectorView(model);
    model.setSelectedCaptureIDs(QSet<QString>(selected.cbegin(), selected.cend()));
    model.setPrimarySelectionID(selected.isEmpty() ? std::nullopt : std::optional<QString>(selected.first()));
    view->refresh();
    return gallery::owning(view, library);
}

// Stacks a caption over the content and fixes the content at 340 by 1240. A caller that wants
// another width has to set it after this call.
QWidget *framed(const QString &caption, QWidget *content)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(gallery::caption(caption));
    content->setFixedSize(columnWidth, columnHeight);
    layout->addWidget(content);
    return column;
}

QWidget *makeInspectorSheet()
{
    gallery::settleMotion();
    // Ids of the generated library, as makeLibrary names them.
    const QString root = gallery::GalleryLibrary::libraryPath();
    // These strings must match the ids set in makeLibrary character for character, since the
    // selection is made by id alone.
    const QString page = root + QStringLiteral("/Pricing page – annual plans.png");
    const QString pdf = root + QStringLiteral("/Client work/Quarterly report.pdf");
    // connectDesktop(1) numbers its only screenshot from index 0 plus 1, which gives the "01" in
    // this name.
    const QString desktop = QStringLiteral("/home/user/Desktop/Screenshot 2026-12-01 at 10.22.33.png");
    QStringList five;
    // Starts at 2 and stops at 6 because captures 1 and 7 were renamed.
    for (int index = 2; index <= 6; ++index)
        five << root + QStringLiteral("/Capture %1.png").arg(index);

    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(24);
    row->addWidget(framed(QStringLiteral("PNG with extension metadata"), inspector({ page })));
    row->addWidget(framed(QStringLiteral("PDF in a project"), inspector({ pdf })));
    row->addWidget(framed(QStringLiteral("Desktop screenshot"), inspector({ desktop })));
    row->addWidget(framed(QStringLiteral("nothing selected"), inspector({})));
    row->addWidget(framed(QStringLiteral("five selected"), inspector(five)));
    return sheet;
}

// Names that leave no room: file names without a space to break at, a long
// tag and a long collection name, in the narrowest column.
QWidget *makeLongNamesSheet()
{
    gallery::settleMotion();
    const QStringList names{QStringLiteral("glimora_capture_www.example.com_2024-05-12.png"),
                            QStringLiteral("Screenshot_20240512-103211_Chrome.jpg")};
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(24);
    for (const QString &name : names) {
        // Each name gets a fresh library, so the first column's collection and tag do not show up
        // in the second.
        gallery::GalleryLibrary *library = makeLibrary();
        LibraryViewModel &model = library->model();
        QList<Capture> captures = model.captures();
        Capture &capture = captures[0];
        capture.filename = name;
        // With the new id the capture leaves behind the favourite, tags and notes that makeLibrary
        // filed under the old one; the tag and collection added below are filed under the new id.
        capture.id = gallery::GalleryLibrary::libraryPath() + QLatin1Char('/') + name;
        model.setCaptures(captures);
        cacheThumbnails(captures);
        model.metadata().addTag(QStringLiteral("competitor-research-pricing-pages-annual-plans-2024q4"), capture.id);
        model.createCollection(QStringLiteral("Inspiration for the onboarding redesign, spring 2025 wave"),
                               {ContainerIcon::lightbulb, ContainerColor::yellow}, {capture.id});
        auto *view = new InspectorView(model);
        model.setSelectedCaptureIDs({capture.id});
        model.setPrimarySelectionID(capture.id);
        view->refresh();
        row->addWidget(framed(name, gallery::owning(view, library)));
    }
    return sheet;
}

// A capture in a project with a long name, at the narrowest and the widest
// the window lets the inspector be: its location once as a full path and
// once inside the home folder (shown as "Downloads / Glimora / …").
QWidget *makeLongProjectSheet()
{
    gallery::settleMotion();
    const QString project = QStringLiteral("Kundenbeziehungsmanagement Auswertungen");
    const QString inHome = AppPaths::homeFolder() + QStringLiteral("/Downloads/Glimora");
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(24);
    row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two roots times two widths make four columns: narrow and wide under the library path, then
    // narrow and wide under the home folder.
    for (const QString &root : { gallery::GalleryLibrary::libraryPath(), inHome }) {
        for (const int width : { LibraryView::inspectorMinimumWidth, LibraryView::inspectorMaximumWidth }) {
            gallery::GalleryLibrary *library = makeLibrary();
            LibraryViewModel &model = library->model();
            QList<Capture> captures = model.captures();
            Capture &capture = captures[0];
            capture.projectName = project;
            // The project's name goes into both projectName and the path, so that the folder in
            // the id agrees with the project shown.
            capture.id = root + QLatin1Char('/') + project + QLatin1Char('/') + capture.filename;
            model.setCaptures(captures);
            cacheThumbnails(captures);
            auto *view = new InspectorView(model);
            model.setSelectedCaptureIDs({ capture.id });
            model.setPrimarySelectionID(capture.id);
            view->refresh();
            QWidget *column = framed(QStringLiteral("%1 wide").arg(width), gallery::owning(view, library));
            // Replaces the 340 that framed has just fixed, so it must follow that call; the height
            // stays at 1240.
            view->setFixedWidth(width);
            row->addWidget(column);
        }
    }
    return sheet;
}

// A paste past the notes' limit and one past the tag limit: the lines that
// say text was left out, under the notes box and the tag field.
QWidget *makeTextLimitsSheet()
{
    gallery::settleMotion();
    gallery::GalleryLibrary *library = makeLibrary();
    LibraryViewModel &model = library->model();
    // Index 1 is "Capture 2.png", to which makeLibrary gives no notes or tags, so both inputs
    // start out empty.
    const QString capture = model.captures()[1].id;
    auto *view = new InspectorView(model);
    model.setSelectedCaptureIDs({capture});
    model.setPrimarySelectionID(capture);
    view->refresh();
    CaptureInspector *pane = view->captureInspector();
    // The line is 66 characters long with its line break, so 1600 copies come to 105,600
    // characters, inserted at the cursor in one piece as a paste would be.
    pane->notes()->editor()->insertPlainText(
        QStringLiteral("Pricing notes from the call: annual toggle first, then the plans.\n").repeated(1600));
    // Six times 20 characters puts 120 into the tag field.
    pane->tags()->field()->insert(QStringLiteral("competitor research ").repeated(6));
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(16, 16, 16, 16);
    row->addWidget(framed(QStringLiteral("notes and a tag cut at their limits"), gallery::owning(view, library)));
    return sheet;
}

} // namespace

// Four columns, three gaps of 24 and two margins of 16 make up the width. In the height, 32 is the
// margins and 22 is room for the caption and the 6 points under it.
GLIMORA_GALLERY_SHEET(QStringLiteral("inspector-long-project"),
                      QSize(2 * (LibraryView::inspectorMinimumWidth + LibraryView::inspectorMaximumWidth) + 3 * 24 + 32,
                            columnHeight + 32 + 22),
                      makeLongProjectSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("inspector-text-limits"), QSize(columnWidth + 32, columnHeight + 32 + 22),
                      makeTextLimitsSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("inspector-long-names"), QSize(2 * columnWidth + 24 + 32, columnHeight + 32 + 22),
                      makeLongNamesSheet);
// The width comes to 5 * 340 + 4 * 24 + 32 = 1828; a sixth column would need another 340 and
// another gap of 24.
GLIMORA_GALLERY_SHEET(QStringLiteral("inspector"), QSize(5 * columnWidth + 4 * 24 + 32, columnHeight + 32 + 22),
                      makeInspectorSheet);
