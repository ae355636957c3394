// The smart sections' own screens over a generated library: the duplicates
// review while checking, with groups (one copy kept in the first) and with
// nothing found; the sources overview as cards, as rows and without search
// results; the refine menus.
#include "container_gallery_support.h"
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "services/duplicate_group.h"
#include "ui/organise/duplicates/duplicate_group_list.h"
#include "ui/organise/duplicates/duplicates_review_view.h"
#include "ui/organise/smart_refine_controls.h"
#include "ui/organise/sources/sources_overview_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// A copy of a capture whose inspector thumbnail is in the memory cache.
Capture copyOf(int sample, const QString &folder, const QString &name, qint64 bytes, double daysOld)
{
    // A copy by value, so the changes below do not reach the sample that other sheets use.
    Capture capture = gallery::cachedCapture(sample);
    capture.filename = name;
    // The id is the full path, which keeps several copies of one sample apart: two files named
    // pricing-page.png differ by their folder.
    capture.id = folder + QLatin1Char('/') + name;
    capture.fileSize = bytes;
    capture.pixelWidth = 1440;
    capture.pixelHeight = 900;
    // Days become seconds before the sheet's fixed moment, so 9 days is 777,600 seconds back and
    // the ages shown do not depend on when the sheet is run.
    capture.createdAt = gallery::sheetNow().addingSeconds(-daysOld * 86'400);
    auto &cache = ThumbnailService::shared().memoryCache();
    // Taken after the fields are set, because the key is made from the capture as it will be
    // returned.
    const QString key = thumbnailCacheKey(capture, ThumbnailSize::inspector);
    // The sample's grid image is filed under the copy's inspector key, so the copy has a picture
    // although no file exists at its path. This relies on the grid image being in the cache
    // already. A copy made again for another sheet finds its entry and leaves it alone.
    if (!cache.contains(key))
        cache.insert(key, cache.image(thumbnailCacheKey(gallery::cachedCapture(sample), ThumbnailSize::grid)));
    return capture;
}

// A library whose last duplicate check is current, so the review asks for none.
gallery::GalleryLibrary *checkedLibrary(const QList<DuplicateGroup> &groups, bool checking)
{
    // Made without a parent, so the caller has to give it an owner; makeReview does so through
    // gallery::owning.
    auto *library = new gallery::GalleryLibrary(nullptr);
    library->model().setDuplicateGroups(groups);
    library->model().setDuplicatesScannedAt(gallery::sheetNow());
    library->model().setIsFindingDuplicates(checking);
    return library;
}

// The kept id is applied to the first group only, which is found by its hash, and is ignored when
// there are no groups, as first() needs a list that is not empty.
QWidget *makeReview(const QList<DuplicateGroup> &groups, bool checking, const std::optional<QString> &kept = std::nullopt)
{
    gallery::settleMotion();
    gallery::GalleryLibrary *library = checkedLibrary(groups, checking);
    auto *view = new DuplicatesView(library->model());
    if (kept && !groups.isEmpty())
        view->groupList()->setKeptID(groups.first().hash, *kept);
    // The view works on the library's model, so the library is handed over with it and must not go
    // first.
    return gallery::owning(view, library);
}

QList<DuplicateGroup> sampleGroups()
{
    const QString library = gallery::GalleryLibrary::libraryPath();
    const QString desktop = QStringLiteral("/home/user/Desktop");
    DuplicateGroup five{QStringLiteral("a1"), {}};
    // Five copies of sample 0 with one file size, listed from oldest to newest (9, 6, 5, 2 and 1
    // days) and spread over the library, a subfolder and the Desktop.
    five.captures = {copyOf(0, library, QStringLiteral("pricing-page.png"), 1'840'000, 9),
                     copyOf(0, library, QStringLiteral("pricing-page (1).png"), 1'840'000, 6),
                     copyOf(0, library + QStringLiteral("/Research"), QStringLiteral("pricing-page.png"), 1'840'000, 5),
                     copyOf(0, desktop, QStringLiteral("Screenshot 2026-12-01 at 10.22.33.png"), 1'840'000, 2),
                     copyOf(0, library, QStringLiteral("pricing-page (2).png"), 1'840'000, 1)};
    // Index 3 is the Desktop copy in the list above, so the two must be kept in step. The path
    // alone does not mark it: copyOf leaves the source as the sample had it.
    five.captures[3].source = CaptureSource::desktop;
    DuplicateGroup two{QStringLiteral("b2"), {copyOf(1, library, QStringLiteral("onboarding.png"), 920'000, 30),
                                               copyOf(1, library + QStringLiteral("/Client Work"),
                                                      QStringLiteral("onboarding with a rather long file name that is cut in the middle.png"),
                                                      920'000, 3)}};
    return {five, two};
}

GLIMORA_GALLERY_SHEET(QStringLiteral("duplicates-checking"), QSize(900, 420), [] { return makeReview({}, true); });
GLIMORA_GALLERY_SHEET(QStringLiteral("duplicates-groups"), QSize(1040, 1100), [] {
    // One list serves both arguments, so the kept id is sure to belong to a capture in the first
    // group. Here it is the second copy, "pricing-page (1).png", and not the one that comes first.
    const QList<DuplicateGroup> groups = sampleGroups();
    return makeReview(groups, false, groups.first().captures[1].id);
});
GLIMORA_GALLERY_SHEET(QStringLiteral("duplicates-groups-narrow"), QSize(620, 900), [] { return makeReview(sampleGroups(), false); });
GLIMORA_GALLERY_SHEET(QStringLiteral("duplicates-empty"), QSize(900, 420), [] { return makeReview({}, false); });

QWidget *makeSources(const QString &search, LibraryViewMode mode)
{
    gallery::settleMotion();
    auto *library = new gallery::GalleryLibrary(nullptr);
    QList<Capture> captures;
    const char *hosts[] = {"docs.example.com", "news.site", "design.studio", "shop.example.org"};
    // Index 0 to 7 share four host names by index % 4, two captures each: 0 and 4 get
    // docs.example.com, 3 and 7 shop.example.org. Index 8 to 10 stay as cachedCapture made them.
    for (int index = 0; index < 11; ++index) {
        Capture capture = gallery::cachedCapture(index);
        // The metadata is put in place first, so that the edit below has an object to write the
        // host name into.
        if (index < 8)
            capture.embedded = EmbeddedCaptureMetadata();
        if (index < 8)
            capture.embedded.edit().hostname = QString::fromLatin1(hosts[index % 4]);
        captures.append(capture);
    }
    library->model().setCaptures(captures);
    library->connectDesktop(3);
    auto *view = new SourcesOverviewView(library->model());
    view->setInputs(search, mode, std::nullopt);
    return gallery::owning(view, library);
}

GLIMORA_GALLERY_SHEET(QStringLiteral("sources-overview"), QSize(1000, 620), [] { return makeSources({}, LibraryViewMode::grid); });
GLIMORA_GALLERY_SHEET(QStringLiteral("sources-list"), QSize(800, 400), [] { return makeSources({}, LibraryViewMode::list); });
// None of the four host names contains "shots" in any case, so a match on this sheet comes from
// some other source in the overview.
GLIMORA_GALLERY_SHEET(QStringLiteral("sources-search"), QSize(1000, 420), [] { return makeSources(QStringLiteral("SHOTS"), LibraryViewMode::grid); });
GLIMORA_GALLERY_SHEET(QStringLiteral("sources-no-results"), QSize(800, 360), [] { return makeSources(QStringLiteral("zzz"), LibraryViewMode::grid); });
// Not built through makeSources, because that fills in captures and connects a Desktop; here the
// model is left as a new library has it.
GLIMORA_GALLERY_SHEET(QStringLiteral("sources-empty"), QSize(800, 360), [] {
    auto *library = new gallery::GalleryLibrary(nullptr);
    auto *view = new SourcesOverviewView(library->model());
    view->setInputs({}, LibraryViewMode::grid, std::nullopt);
    return gallery::owning(view, library);
});

GLIMORA_GALLERY_SHEET(QStringLiteral("refine-controls"), QSize(420, 80), [] {
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(20, 12, 20, 12);
    // The first control has neither refinement chosen, the second has both. Left alignment keeps
    // each at its own width, so the change in width between the two can be seen.
    column->addWidget(new SmartRefineControls(std::nullopt, std::nullopt), 0, Qt::AlignLeft);
    column->addWidget(new SmartRefineControls(TimeGroup::today, CaptureShape::portrait), 0, Qt::AlignLeft);
    return sheet;
});

} // namespace
