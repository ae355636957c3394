// The Collections screens: the overview (intro, a few cards, many cards,
// rows, no results), the collection editor (create from a selection, edit
// with the store's error) and the inspector's Collections section beside
// its Add to Collection popover.
#include "container_gallery_support.h"
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "services/collection_store.h"
#include "ui/kit/container_name_field.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/organise/collections/add_to_collection_popover.h"
#include "ui/organise/collections/collection_editor_view.h"
#include "ui/organise/collections/collections_inspector_section.h"
#include "ui/organise/collections/collections_intro_view.h"
#include "ui/organise/collections/collections_overview_content.h"
#include "ui/organise/collections/popover_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <functional>

namespace {

using namespace glimora;
using gallery::GalleryLibrary;

// Used both to size the overview before its content is set and to register its sheets, so the two
// cannot drift apart.
const QSize overviewSize(1000, 640);

// Each row is one collection; members is how many captures libraryWith puts into it. The zero
// gives an empty collection and the one a single preview. Names are looked up elsewhere in this
// file, so renaming "Website Inspiration" or "Travel" changes what the inspector sheet finds.
const struct {
    const char *name;
    ContainerIcon icon;
    ContainerColor color;
    int members;
} looks[] = {
    {"Website Inspiration", ContainerIcon::globe, ContainerColor::teal, 7},
    {"Moodboard", ContainerIcon::palette, ContainerColor::purple, 3},
    {"Receipts", ContainerIcon::shoppingBag, ContainerColor::orange, 1},
    {"Bugs to report", ContainerIcon::code, ContainerColor::pink, 0},
    {"Travel", ContainerIcon::rocket, ContainerColor::blue, 5},
    {"Recipes", ContainerIcon::heart, ContainerColor::green, 2},
    {"Reading list", ContainerIcon::book, ContainerColor::yellow, 4},
    {"Archive", ContainerIcon::folder, ContainerColor::grey, 6},
};

// A library of cached screenshots with `count` collections in the looks
// above (numbered once they run out).
GalleryLibrary *libraryWith(int count)
{
    // The sheets of this file each build their library here before their widgets, so this one call
    // covers them.
    gallery::settleMotion();
    auto *library = new GalleryLibrary(nullptr);
    QList<Capture> captures = gallery::cachedCaptures(24);
    // Sizes and dates for the summaries; the thumbnails follow them into
    // the cache, whose keys carry both.
    auto &cache = ThumbnailService::shared().memoryCache();
    for (int index = 0; index < captures.size(); ++index) {
        // The picture has to be fetched before the size and date change, because the key changes
        // with them; afterwards it is stored again under the new key. Swapping the steps would
        // look up a key that has no entry.
        const QImage thumbnail = cache.image(thumbnailCacheKey(captures[index], ThumbnailSize::grid));
        // Sizes climb from 180,000 bytes for the first capture to 1,031,000 for the last of the
        // 24.
        captures[index].fileSize = 180'000 + 37'000 * index;
        // Each capture is an hour older than the one before it: the first is one hour before the
        // sheet's time, the last 24 hours.
        captures[index].modifiedAt = gallery::sheetNow().addingSeconds(-3600.0 * (index + 1));
        cache.insert(thumbnailCacheKey(captures[index], ThumbnailSize::grid), thumbnail);
    }
    library->model().setCaptures(captures);
    CollectionStore &store = library->model().collectionStore();
    for (int index = 0; index < count; ++index) {
        const auto &look = looks[index % std::size(looks)];
        // The first eight names are used as they are; after that a round number keeps them
        // distinct. Index 8 becomes "Website Inspiration 2" and index 39 "Archive 5". The 8 in the
        // division is the length of the table and has to follow it.
        const QString name = index < int(std::size(looks)) ? QString::fromUtf8(look.name)
                                                           : QStringLiteral("%1 %2").arg(QString::fromUtf8(look.name)).arg(index / 8 + 1);
        const QUuid id = store.createCollection(name, {look.icon, look.color}).id;
        // Each collection starts three captures further on, wrapping at 20, so neighbours show
        // different previews: index 8 starts at 24 % 20 = 4 and takes captures 4 to 10. A range
        // running past the 24 captures would be cut short by mid(), not fail.
        store.addCaptures(captures.mid((index * 3) % 20, look.members), id);
    }
    return library;
}

QWidget *overview(int count, LibraryViewMode mode, const QString &search = {})
{
    GalleryLibrary *library = libraryWith(count);
    auto *content = new CollectionsOverviewContent(library->model());
    content->resize(overviewSize);
    content->setContent(search, mode, std::nullopt);
    return gallery::owning(content, library);
}

// The factory runs once the library has its three collections, so it may read captures and
// collections from it. It returns a view without an owner; adding that to the layout makes the
// sheet its parent.
QWidget *editor(const std::function<CollectionEditorView *(GalleryLibrary &)> &make)
{
    GalleryLibrary *library = libraryWith(3);
    auto *sheet = new QWidget;
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(make(*library), 0, Qt::AlignCenter);
    return gallery::owning(sheet, library);
}

QWidget *inspectorSection()
{
    // Six is enough to include "Travel", the fifth look. The first collection already starts at
    // capture 0, and the others start at capture 3 or later, so the three captures are in no
    // collection besides the two named here.
    GalleryLibrary *library = libraryWith(6);
    const QList<Capture> captures = library->model().captures();
    // Three captures: all in "Website Inspiration", two of them in "Travel".
    const QStringList ids{captures[0].id, captures[1].id, captures[2].id};
    CollectionStore &store = library->model().collectionStore();
    for (const CaptureCollection &collection : store.collections()) {
        if (collection.name == QLatin1String("Website Inspiration"))
            store.addCaptures(captures.mid(0, 3), collection.id);
        if (collection.name == QLatin1String("Travel"))
            store.addCaptures(captures.mid(0, 2), collection.id);
    }

    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(CollectionsInspectorSection::popoverGap);
    // The popover as the section opens it, laid beside it for the picture.
    auto *popover = new AddToCollectionPopover(library->model(), ids, nullptr);
    // Shows the second row hovered. value(1) gives null when there are fewer than two rows, so the
    // library must have at least two collections.
    popover->collectionRows().value(1)->setHovering(true);
    auto *section = new CollectionsInspectorSection(library->model());
    section->setCaptureIds(ids);
    section->setFixedWidth(260);
    row->addWidget(popover, 0, Qt::AlignTop);
    row->addWidget(section, 0, Qt::AlignTop);
    row->addStretch(1);
    // Both widgets are laid out now, before the sheet is shown, because the button's geometry read
    // below is only meaningful after that. Its centre is in the section's coordinates; it serves
    // for the popover too since both are aligned to the top of the same row.
    popover->adjustSize();
    section->adjustSize();
    popover->setArrowY(section->addButton()->geometry().center().y());
    return gallery::owning(sheet, library);
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("collections-intro"), QSize(900, 760), [] {
    // The library has captures but no collections, the state in which the intro is shown.
    GalleryLibrary *library = libraryWith(0);
    return gallery::owning(new CollectionsIntroView(library->model()), library);
});
GLIMORA_GALLERY_SHEET(QStringLiteral("collections-overview-few"), overviewSize,
                      [] { return overview(3, LibraryViewMode::grid); });
// Forty collections go through the eight looks five times.
GLIMORA_GALLERY_SHEET(QStringLiteral("collections-overview-many"), overviewSize,
                      [] { return overview(40, LibraryViewMode::grid); });
GLIMORA_GALLERY_SHEET(QStringLiteral("collections-overview-large"), overviewSize,
                      [] { return overview(8, LibraryViewMode::largeGrid); });
GLIMORA_GALLERY_SHEET(QStringLiteral("collections-overview-list"), overviewSize,
                      [] { return overview(8, LibraryViewMode::list); });
// None of the eight names contains the search text, which leads to the empty result.
GLIMORA_GALLERY_SHEET(QStringLiteral("collections-overview-no-results"), overviewSize,
                      [] { return overview(8, LibraryViewMode::grid, QStringLiteral("cafe")); });
GLIMORA_GALLERY_SHEET(QStringLiteral("collection-editor-create"), QSize(), [] {
    return editor([](GalleryLibrary &library) {
        const QList<Capture> captures = library.model().captures();
        auto *view = new CollectionEditorView(
            library.model(), CollectionEditorView::Mode::create({captures[0].id, captures[1].id, captures[2].id}));
        view->nameField()->textField()->setText(QStringLiteral("Launch week"));
        return view;
    });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("collection-editor-edit-error"), QSize(), [] {
    return editor([](GalleryLibrary &library) {
        const CaptureCollection collection = library.model().collectionStore().collections().value(1);
        auto *view = new CollectionEditorView(library.model(), CollectionEditorView::Mode::rename(collection));
        // Differs only in case from a collection the library already has. The text must be in the
        // field before save() runs, since it is the attempt to save that brings up the error in
        // the picture.
        view->nameField()->textField()->setText(QStringLiteral("website inspiration"));
        view->save();
        return view;
    });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("collections-inspector-section"), QSize(620, 420), inspectorSection);
