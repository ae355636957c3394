// Container cards with no, one, two, three and ten captures; hovered, as a
// drop target, hovered and targeted, and dimmed; the thumbnail view's three
// states and the format badges.
#include "container_gallery_support.h"
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "foundation/palette.h"
#include "model/container_color.h"
#include "ui/kit/container_card.h"
#include "ui/kit/format_badge.h"
#include "ui/kit/thumbnail_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// Makes a card with as many cached captures as asked for, whose pictures are in the cache before
// the card is built. The callback accepts whatever is dropped, since nothing is stored here.
ContainerCard *makeCard(const QString &title, PhosphorIcon icon, const DynamicColor &accent, int captures,
                        LibraryViewModel::ProjectSummary summary)
{
    auto *card = new ContainerCard(title, icon, accent, gallery::cachedCaptures(captures), summary, title, std::nullopt,
                                   false, [](const QStringList &) { return true; }, nullptr);
    card->setFixedWidth(272);
    // The height follows from the width, so both calls must use the same 272.
    card->setFixedHeight(card->heightForWidth(272));
    return card;
}

QWidget *makeCardSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *grid = new QGridLayout(sheet);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(0);
    const Date now = Date::now();
    // One card per entry. captures is both the number of previews and the count in the summary;
    // bytes is only a figure for the summary and is not worked out from the captures.
    const struct {
        const char *caption;
        int captures;
        bool hovered, targeted, dimmed;
        qint64 bytes;
    } cases[] = {
        { "empty", 0, false, false, false, 0 },       { "one capture", 1, false, false, false, 734003 },
        { "two captures", 2, false, false, false, 2400000 }, { "three captures", 3, false, false, false, 9100000 },
        { "ten captures, hovered", 10, true, false, false, 48000000 },
        { "drop target", 3, false, true, false, 9100000 },
        { "hovered and drop target", 1, true, true, false, 734003 },
        { "dimmed (keeps its place)", 2, false, false, true, 2400000 },
    };
    const DynamicColor accents[] = { accentColor(ContainerColor::teal), accentColor(ContainerColor::orange),
                                     accentColor(ContainerColor::green), accentColor(ContainerColor::purple) };
    const PhosphorIcon icons[] = { PhosphorIcon::folderSimple, PhosphorIcon::bookmarkSimple, PhosphorIcon::rocket,
                                   PhosphorIcon::palette };
    int index = 0;
    for (const auto &c : cases) {
        // Every row of cards takes two grid rows, captions above and cards below. Index 5 has its
        // caption in row 2, column 1, and its card in row 3.
        const int row = (index / 4) * 2;
        const int column = index % 4;
        auto *label = gallery::caption(QString::fromUtf8(c.caption));
        label->setContentsMargins(16, 8, 0, 0);
        grid->addWidget(label, row, column);
        // The fifth card, the hovered one with ten captures, gets the long title; the others are
        // numbered by position, so number 5 does not occur. Icons and accents repeat after four,
        // which gives the two cards of a column the same look. The dates run from one hour ago to
        // eight.
        auto *card = makeCard(index == 4 ? QStringLiteral("A project with a rather long name that is cut short")
                                         : QStringLiteral("Website redesign %1").arg(index + 1),
                              icons[index % 4], accents[index % 4], c.captures,
                              { c.captures, c.bytes, now.addingSeconds(-3600.0 * (index + 1)) });
        card->setHovering(c.hovered);
        card->setTargeted(c.targeted);
        card->setDimmed(c.dimmed);
        grid->addWidget(card, row + 1, column, Qt::AlignTop);
        ++index;
    }
    // rowCount() is one past the last row used, so the stretch goes to an empty row that takes the
    // spare height instead of the cards' rows.
    grid->setRowStretch(grid->rowCount(), 1);
    return sheet;
}

QWidget *makeThumbnailSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *layout = new QVBoxLayout(sheet);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    // Fixes each view at the same size, so fill and fit can be compared directly.
    const auto addView = [row](ThumbnailView *view, const QString &text) {
        auto *column = new QVBoxLayout;
        column->addWidget(gallery::caption(text));
        view->setFixedSize(160, 110);
        column->addWidget(view);
        row->addLayout(column);
    };
    addView(new ThumbnailView(gallery::cachedCapture(0), ThumbnailSize::grid, ThumbnailContentMode::fill),
            QStringLiteral("cached, fill"));
    addView(new ThumbnailView(gallery::cachedCapture(1), ThumbnailSize::grid, ThumbnailContentMode::fit),
            QStringLiteral("cached, fit"));
    // Nothing is cached for this id and, unlike the failed views below, its loader is not started
    // here, so the view stays in its waiting state.
    Capture loading;
    loading.id = QStringLiteral("/gallery/loading.png");
    auto *waiting = new ThumbnailView(loading, ThumbnailSize::grid, ThumbnailContentMode::fill);
    addView(waiting, QStringLiteral("loading"));
    for (const CaptureFormat format : { CaptureFormat::png, CaptureFormat::pdf }) {
        Capture missing;
        missing.id = QStringLiteral("/gallery/missing/") + rawValue(format);
        missing.format = format;
        auto *failed = new ThumbnailView(missing, ThumbnailSize::grid, ThumbnailContentMode::fill);
        // The order matters: start the request, wait until the service has finished it, then let
        // posted events run. Only then can the view have learned that there is no picture; without
        // the wait it could be drawn still loading.
        failed->loader().start();
        ThumbnailService::shared().waitForIdle();
        QCoreApplication::processEvents();
        addView(failed, QStringLiteral("no preview, ") + rawValue(format));
    }
    auto *badges = new QHBoxLayout;
    for (const CaptureFormat format : { CaptureFormat::png, CaptureFormat::jpeg, CaptureFormat::pdf })
        badges->addWidget(new FormatBadge(format));
    badges->addStretch();
    layout->addLayout(badges);
    layout->addStretch();
    return sheet;
}

} // namespace

// Four cards of 272 and the margins of 8 need 1104 of the 1140.
GLIMORA_GALLERY_SHEET(QStringLiteral("container-cards"), QSize(1140, 640), makeCardSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("thumbnails"), QSize(880, 190), makeThumbnailSheet);
