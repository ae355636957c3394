#include "ui/fake_thumbnail_service.h"
#include "foundation/clock.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "ui/kit_test_support.h"
#include "model/capture_drag_item.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_summary.h"
#include "ui/kit/held_elision.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/kit/frame_paint_budget.h"
#include "ui/kit/layer_preparation.h"
#include "ui/kit/scaled_thumbnail_cache.h"
#include "ui/kit/matched_geometry_animator.h"
#include "ui/kit/system_colors.h"

#include <QDropEvent>
#include <QFontMetricsF>
#include <QScopeGuard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace glimora;
using test::FakeThumbnails;

namespace {

bool sameColour(const QColor &a, const QColor &b)
{
    return std::abs(a.redF() - b.redF()) < 0.01 && std::abs(a.greenF() - b.greenF()) < 0.01 &&
           std::abs(a.blueF() - b.blueF()) < 0.01 && std::abs(a.alphaF() - b.alphaF()) < 0.01;
}

class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

class ContainerCardTest : public ::testing::Test {
protected:
    std::unique_ptr<ContainerCard> makeCard(int captureCount, LibraryViewModel::ProjectSummary summary = {},
                                            std::optional<QString> transition = std::nullopt)
    {
        QList<Capture> captures;
        for (int index = 0; index < captureCount; ++index)
            captures << FakeThumbnails::capture(QStringLiteral("shot%1.png").arg(index));
        auto card = std::make_unique<ContainerCard>(
            QStringLiteral("Design"), PhosphorIcon::folderSimple, DynamicColor(Qt::blue, Qt::blue), captures, summary,
            QStringLiteral("project:Design"), transition, false,
            [this](const QStringList &ids) {
                dropped = CaptureDragItem::resolvedIDs(ids, known);
                return !dropped.isEmpty();
            },
            nullptr);
        card->resize(272, card->heightForWidth(272));
        return card;
    }

    // Delivers a drop of `data` at the card's centre; whether it was accepted.
    bool deliverDrop(ContainerCard &card, const QMimeData &data)
    {
        const QPointF centre = card.faceRect().center();
        QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&card, &enter);
        if (!enter.isAccepted())
            return false;
        targetedDuringDrag = card.isTargeted();
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&card, &drop);
        return drop.isAccepted();
    }

    test::ScopedReduceMotion reduced{ true };
    QSet<QString> known{ QStringLiteral("/library/a.png"), QStringLiteral("/library/b.png") };
    QStringList dropped;
    bool targetedDuringDrag = false;
};

TEST_F(ContainerCardTest, PreviewsAtMostThreeCapturesInTheirLayouts)
{
    for (const int count : { 0, 1, 2, 3, 10 }) {
        auto card = makeCard(count);
        const auto frames = card->tileFrames();
        EXPECT_EQ(frames.size(), std::size_t(std::min(count, 3))) << count;
        EXPECT_EQ(card->previewCaptures().size(), std::min(count, 3)) << count;
    }
    EXPECT_EQ(makeCard(10)->previewCaptures().first().filename, QStringLiteral("shot0.png"));
    // The preview keeps the 32:21 shape; two tiles share the width.
    auto card = makeCard(2);
    EXPECT_NEAR(card->previewRect().width() / card->previewRect().height(), 32.0 / 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(card->tileFrames()[0].width(), card->tileFrames()[1].width());
    // A narrow card keeps the side column of three at 44 at least.
    const auto narrow = ContainerCard::tileFrames(QRectF(0, 0, 100, 66), 3);
    EXPECT_DOUBLE_EQ(narrow[1].width(), 44);
    EXPECT_DOUBLE_EQ(narrow[0].width(), 100 - 3 - 44);
    const auto wide = ContainerCard::tileFrames(QRectF(0, 0, 300, 200), 3);
    EXPECT_DOUBLE_EQ(wide[1].width(), 0.34 * 300);
}

TEST_F(ContainerCardTest, SummaryLinesAndAccessibilityText)
{
    ManualClock clock(Date::fromReferenceSeconds(800000000));
    auto bare = makeCard(0, { 3, 0, std::nullopt });
    bare->setClock(&clock);
    EXPECT_EQ(bare->countText(), QStringLiteral("3 captures"));
    EXPECT_FALSE(bare->updatedText());
    EXPECT_EQ(bare->accessibilityText(), QStringLiteral("Design, 3 captures"));

    auto full = makeCard(0, { 1, 2048, clock.now().addingSeconds(-3600) });
    full->setClock(&clock);
    EXPECT_TRUE(full->countText().startsWith(QStringLiteral("1 capture · ")));
    ASSERT_TRUE(full->updatedText());
    EXPECT_TRUE(full->updatedText()->startsWith(QStringLiteral("Updated ")));
    EXPECT_EQ(full->accessibilityText().count(QStringLiteral(", ")), 2);
}

TEST_F(ContainerCardTest, OnlyTheSilhouetteOpensTheCard)
{
    auto card = makeCard(1);
    card->show();
    QSignalSpy opened(card.get(), &QAbstractButton::clicked);
    const QRectF face = card->faceRect();
    // Right of the tab, above the body's top edge: inside the frame, outside the folder.
    QTest::mouseClick(card.get(), Qt::LeftButton, {}, QPoint(int(face.right() - 20), int(face.top() + 5)));
    EXPECT_EQ(opened.count(), 0);
    // The tab itself and the body do open it.
    QTest::mouseClick(card.get(), Qt::LeftButton, {}, QPoint(int(face.left() + 20), int(face.top() + 5)));
    QTest::mouseClick(card.get(), Qt::LeftButton, {}, face.center().toPoint());
    EXPECT_EQ(opened.count(), 2);
}

TEST_F(ContainerCardTest, AcceptsKnownCapturesAndRefusesForeignData)
{
    auto card = makeCard(0);
    card->show();
    const auto ours = CaptureDragItem{ { QStringLiteral("/library/b.png"), QStringLiteral("/elsewhere/x.png"),
                                         QStringLiteral("/library/a.png") } }
                          .toMimeData();
    EXPECT_TRUE(deliverDrop(*card, *ours));
    EXPECT_TRUE(targetedDuringDrag);
    EXPECT_FALSE(card->isTargeted());
    EXPECT_EQ(dropped, (QStringList{ QStringLiteral("/library/b.png"), QStringLiteral("/library/a.png") }));

    // Only unknown ids: the closure refuses and so does the drop.
    dropped.clear();
    const auto unknown = CaptureDragItem{ { QStringLiteral("/etc/passwd") } }.toMimeData();
    EXPECT_FALSE(deliverDrop(*card, *unknown));

    // Files or text from another application never reach the closure.
    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile(QStringLiteral("/library/a.png")) });
    files.setText(QStringLiteral("/library/a.png"));
    dropped = { QStringLiteral("untouched") };
    EXPECT_FALSE(deliverDrop(*card, files));
    EXPECT_EQ(dropped, QStringList{ QStringLiteral("untouched") });
    QMimeData forged;
    forged.setData(QString::fromLatin1(CaptureDragItem::mimeType), "not json");
    EXPECT_FALSE(deliverDrop(*card, forged));
}

TEST_F(ContainerCardTest, HoverTargetAndDimStates)
{
    auto card = makeCard(1);
    const QColor rest = card->borderColor();
    card->setHovering(true);
    EXPECT_DOUBLE_EQ(card->faceLift(), ContainerCard::hoverLift);
    EXPECT_TRUE(sameColour(card->borderColor(), withOpacity(QColor(Qt::blue), 0.5)));
    card->setTargeted(true);
    EXPECT_TRUE(sameColour(card->borderColor(), QColor(Qt::blue)));
    EXPECT_DOUBLE_EQ(card->borderWidth(), 2);
    EXPECT_DOUBLE_EQ(card->gradientTopOpacity(), 0.26);
    card->setTargeted(false);
    card->setHovering(false);
    EXPECT_TRUE(sameColour(card->borderColor(), rest));
    EXPECT_DOUBLE_EQ(card->gradientTopOpacity(), 0.16);

    card->setDimmed(true);
    EXPECT_DOUBLE_EQ(card->faceOpacity(), 0);
    EXPECT_DOUBLE_EQ(card->faceScale(), 0.97);
    // Pressing never scales under reduce motion.
    card->setDimmed(false);
    QTest::mousePress(card.get(), Qt::LeftButton, {}, card->faceRect().center().toPoint());
    EXPECT_TRUE(card->isDown());
    EXPECT_DOUBLE_EQ(card->faceScale(), 1);
    QTest::mouseRelease(card.get(), Qt::LeftButton, {}, card->faceRect().center().toPoint());
}

TEST_F(ContainerCardTest, RegistersMatchedPartsOnlyWithATransitionAndMotion)
{
    QWidget window;
    // Under reduce motion nothing is registered, transition or not.
    auto *reducedCard = makeCard(0, {}, QStringLiteral("overview")).release();
    reducedCard->setParent(&window);
    window.show();
    const QString shellID = QStringLiteral("container-shell:") + reducedCard->key();
    EXPECT_FALSE(MatchedGeometryAnimator::forWindow(&window).hasPart(QStringLiteral("overview"), shellID));
    delete reducedCard;
    window.hide();

    test::ScopedReduceMotion motion(false);
    auto *card = makeCard(0, {}, QStringLiteral("overview")).release();
    card->setParent(&window);
    card->move(30, 40);
    window.show();
    auto &animator = MatchedGeometryAnimator::forWindow(&window);
    for (const char *part : { "container-shell:", "container-icon:", "container-title:" })
        EXPECT_TRUE(animator.hasPart(QStringLiteral("overview"), QLatin1String(part) + card->key())) << part;
    EXPECT_EQ(animator.frameInWindow(QStringLiteral("overview"), shellID), card->faceRect().translated(30, 40));
    EXPECT_FALSE(animator.hasPart(QStringLiteral("other"), shellID));
}

TEST_F(ContainerCardTest, ARecycledCardShowsExactlyWhatAFreshCardShows)
{
    test::ScopedReduceMotion motion(false);
    QWidget window;
    window.resize(600, 400);
    const auto captures = [](int count) {
        QList<Capture> list;
        for (int index = 0; index < count; ++index)
            list << FakeThumbnails::capture(QStringLiteral("other%1.png").arg(index));
        return list;
    };
    const LibraryViewModel::ProjectSummary summary{ 1, 2048, std::nullopt };
    const QString key = QStringLiteral("project:Archive");
    const QString transition = QStringLiteral("overview");
    auto *fresh = new ContainerCard(QStringLiteral("Archive"), PhosphorIcon::star, DynamicColor(Qt::darkGreen, Qt::darkGreen), captures(1),
                                    summary, key, std::nullopt, false, nullptr, nullptr, &window);
    fresh->resize(272, fresh->heightForWidth(272));

    // A card of another item, with its face image drawn and then left
    // hovered, pressed, targeted by a drag and dimming, is rebound to the
    // fresh card's item.
    auto *recycled = makeCard(3, {}, transition).release();
    recycled->setParent(&window);
    recycled->move(300, 0);
    window.show();
    recycled->grab();
    recycled->setHovering(true);
    recycled->setTargeted(true);
    recycled->setDown(true);
    recycled->setDimmed(true);
    recycled->rebind(QStringLiteral("Archive"), PhosphorIcon::star, DynamicColor(Qt::darkGreen, Qt::darkGreen), captures(1), summary, key,
                     transition, false, nullptr, nullptr);

    EXPECT_FALSE(recycled->isHovering());
    EXPECT_FALSE(recycled->isTargeted());
    EXPECT_FALSE(recycled->isDown());
    EXPECT_FALSE(recycled->isDimmed());
    EXPECT_DOUBLE_EQ(recycled->faceLift(), 0);
    EXPECT_DOUBLE_EQ(recycled->faceOpacity(), 1);
    EXPECT_DOUBLE_EQ(recycled->borderWidth(), 1);
    EXPECT_EQ(recycled->accessibleName(), fresh->accessibleName());
    EXPECT_EQ(recycled->previewCaptures().size(), 1);
    EXPECT_EQ(recycled->grab().toImage(), fresh->grab().toImage());

    // The matched parts follow the new item (the fresh card takes no part in
    // transitions); the old item's are gone.
    auto &animator = MatchedGeometryAnimator::forWindow(&window);
    for (const char *part : { "container-shell:", "container-icon:", "container-title:" }) {
        EXPECT_TRUE(animator.hasPart(transition, QLatin1String(part) + key)) << part;
        EXPECT_FALSE(animator.hasPart(transition, QLatin1String(part) + QStringLiteral("project:Design"))) << part;
    }
    EXPECT_EQ(animator.frameInWindow(transition, QStringLiteral("container-shell:") + key),
              recycled->faceRect().translated(300, 0));
}

// A list refreshed without any change to an item (a rescan) rebinds its card
// to the same values: the face stands and nothing is drawn again; a change
// it shows is drawn, and what acts on the card follows either way.
TEST_F(ContainerCardTest, RebindingToTheSameItemAsItWasDrawsNothingAgain)
{
    const LibraryViewModel::ProjectSummary summary{ 3, 4096, std::nullopt };
    struct Case {
        const char *name;
        LibraryViewModel::ProjectSummary rebound;
        bool drawsAgain;
    };
    for (const Case &c : { Case{ "unchanged", summary, false }, Case{ "a capture more", { 4, 5096, std::nullopt }, true } }) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(400, 400);
        // No previews: no thumbnail load comes in to draw it again.
        auto *card = makeCard(0, summary).release();
        card->setParent(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        PaintCounter paints;
        card->installEventFilter(&paints);

        bool reached = false;
        card->rebind(QStringLiteral("Design"), PhosphorIcon::folderSimple, DynamicColor(Qt::blue, Qt::blue),
                     card->previewCaptures(), c.rebound, QStringLiteral("project:Design"), std::nullopt, false,
                     [&reached](const CaptureDrop::Dropped &) { return reached = true; }, nullptr);
        QTest::qWait(100);
        EXPECT_EQ(paints.count > 0, c.drawsAgain);
        EXPECT_EQ(card->countText(), ContainerSummary::countText(c.rebound));
        deliverDrop(*card, *CaptureDragItem{ { QStringLiteral("/library/a.png") } }.toMimeData());
        EXPECT_TRUE(reached) << "the drop goes to the closure given last";
    }
}

TEST_F(ContainerCardTest, AFaceLeftForALaterFrameComesThenAsIfDrawnAtOnce)
{
    QWidget window;
    window.resize(600, 400);
    // A card of another item, shown, and one drawn at once for the item
    // it is then rebound to.
    auto *card = makeCard(3).release();
    card->setParent(&window);
    auto *atOnce = makeCard(1).release();
    atOnce->setParent(&window);
    atOnce->move(300, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Drawn often enough for its face to be kept as an image.
    for (int paint = 0; paint < 3; ++paint)
        card->grab();
    const auto renderInSpentFrame = [](ContainerCard &shown) {
        QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const FramePaintBudget frame(0);
        shown.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    };
    QImage transparent(card->size(), QImage::Format_ARGB32_Premultiplied);
    transparent.fill(Qt::transparent);

    // Rebound to the other card's item, its face is new: a spent frame
    // shows nothing (never the old item's face) and asks for another one,
    // which draws what the card drawn at once shows.
    card->rebind(QStringLiteral("Design"), PhosphorIcon::folderSimple, DynamicColor(Qt::blue, Qt::blue),
                 atOnce->previewCaptures(), {}, QStringLiteral("project:Other"), std::nullopt, false, nullptr, nullptr);
    EXPECT_EQ(renderInSpentFrame(*card), transparent);
    {
        // The window's own frame, which takes the update the rebinding asked for.
        const FramePaintBudget frame(0);
        card->repaint();
    }
    PaintCounter paints;
    card->installEventFilter(&paints);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 1000));
    // Once both previews' loads are over (on workers: a fixed wait lost the
    // race on a busy machine), the faces agree.
    EXPECT_TRUE(QTest::qWaitFor([&] { return card->grab().toImage() == atOnce->grab().toImage(); }, 5000));
}

TEST_F(ContainerCardTest, AFaceWaitingInAFadingFrameComesForTheItemItIsBoundToThen)
{
    QWidget window;
    window.resize(600, 400);
    auto *card = makeCard(3).release();
    card->setParent(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Accents no other test (or earlier repeat) draws, so the shells are not
    // kept yet.
    static int repeat = 0;
    ++repeat;
    const QColor first(11, 22, repeat % 256), second(44, 55, repeat % 256);
    const DynamicColor firstAccent(first, first);
    const DynamicColor secondAccent(second, second);
    card->rebind(QStringLiteral("First"), PhosphorIcon::star, firstAccent, card->previewCaptures(), {},
                 QStringLiteral("project:First"), std::nullopt, false, nullptr, nullptr);
    const auto render = [](ContainerCard &shown, bool fading) {
        QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        std::optional<FramePaintBudget> frame;
        if (fading)
            frame.emplace(std::numeric_limits<qint64>::max());
        shown.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    };
    QImage transparent(card->size(), QImage::Format_ARGB32_Premultiplied);
    transparent.fill(Qt::transparent);

    // Its layers are made on a worker meanwhile; rebound before they come,
    // the card shows the new item's face once its own are in, never the old.
    EXPECT_EQ(render(*card, true), transparent);
    const QList<Capture> previews{ FakeThumbnails::capture(QStringLiteral("other0.png")) };
    card->rebind(QStringLiteral("Second"), PhosphorIcon::tray, secondAccent, previews, {},
                 QStringLiteral("project:Second"), std::nullopt, false, nullptr, nullptr);
    const auto finishWorkers = [] {
        LayerPreparation::shared().finishPending();
        ScaledThumbnailCache::shared().finishPending();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] {
        finishWorkers();
        return render(*card, true) != transparent;
    }, 2000));
    ContainerCard atOnce(QStringLiteral("Second"), PhosphorIcon::tray, secondAccent, previews, {},
                         QStringLiteral("project:Second"), std::nullopt, false, nullptr, nullptr, &window);
    atOnce.resize(card->size());
    atOnce.show();
    // Once both previews' loads are over, the faces agree.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        finishWorkers();
        return render(*card, true) == render(atOnce, false);
    }, 2000));
}

} // namespace

namespace {

// A size is one word: a card too narrow for its whole count line cuts the
// count and keeps the size whole after it, in every language.
TEST_F(ContainerCardTest, ACountLineNeverCutsItsSize)
{
    auto english = qScopeGuard([] { Localization::shared().applyLanguage(AppLanguage::english); });
    const LibraryViewModel::ProjectSummary summary{1, 460, std::nullopt};
    for (const AppLanguage language : {AppLanguage::japanese, AppLanguage::german, AppLanguage::english}) {
        Localization::shared().applyLanguage(language);
        const QString size = formatByteCount(summary.totalBytes);
        const QString whole = ContainerSummary::countText(summary);
        for (const int width : {150, 206, 240, 272}) {
            auto card = makeCard(1, summary);
            card->resize(width, card->heightForWidth(width));
            QString shown;
            TextFitProbe::setRecorder([&](const QWidget *widget, const QString &text, const QString &drawn) {
                if (widget == card.get() && text == whole)
                    shown = drawn;
            });
            card->grab();
            TextFitProbe::setRecorder({});
            const std::string where = rawValue(language).toStdString() + " at " + std::to_string(width);
            ASSERT_FALSE(shown.isEmpty()) << where;
            EXPECT_TRUE(shown == whole || shown.endsWith(QStringLiteral(" · ") + size) || !shown.contains(QStringLiteral(" · ")))
                << where << ": " << shown.toStdString();
        }
    }
    // Where it fits whole, it is shown whole; too narrow, the count gives way.
    Localization::shared().applyLanguage(AppLanguage::japanese);
    const QFont font = kitFont(11);
    const QString whole = ContainerSummary::countText(summary);
    const qreal fits = QFontMetricsF(font).horizontalAdvance(whole) + 1;
    EXPECT_EQ(ContainerSummary::countLine(summary, font, fits).text, whole);
    const QString cut = ContainerSummary::countLine(summary, font, fits - 20).text;
    EXPECT_TRUE(cut.endsWith(QStringLiteral(" · ") + formatByteCount(460))) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QChar(0x2026))) << cut.toStdString();

    // Allowed to be drawn smaller, the line stays whole one pixel down, and
    // past that the count gives way in the smaller font.
    const ContainerSummary::CountLine smaller = ContainerSummary::countLine(summary, font, fits - 8, 0.9);
    EXPECT_EQ(smaller.text, whole);
    EXPECT_EQ(smaller.font.pixelSize(), 10);
    const ContainerSummary::CountLine smallest = ContainerSummary::countLine(summary, font, fits - 30, 0.9);
    EXPECT_EQ(smallest.font.pixelSize(), 10);
    EXPECT_TRUE(smallest.text.endsWith(QStringLiteral(" · ") + formatByteCount(460))) << smallest.text.toStdString();
}

// Wherever a line is cut, a size in it goes whole or not at all.
TEST(HeldElision, ACutNeverFallsInsideASize)
{
    const QFont font = kitFont(11);
    const QFontMetricsF metrics(font);
    for (const QString &size : {formatByteCount(460, QLocale(QLocale::Japanese)), formatByteCount(2'456'789, QLocale(QLocale::French))}) {
        const QString text = QStringLiteral("1 件のキャプチャ · ") + size + QStringLiteral(" · updated");
        const qsizetype sizeStart = text.indexOf(size);
        for (qreal width = metrics.horizontalAdvance(text); width > 0; width -= 3) {
            const QString shown = heldElision::elidedText(metrics, text, Qt::ElideRight, width);
            if (shown == text)
                continue;
            qsizetype kept = 0;
            while (kept < shown.size() && shown.at(kept) == text.at(kept))
                ++kept;
            EXPECT_TRUE(kept <= sizeStart || kept >= sizeStart + size.size()) << shown.toStdString();
            EXPECT_EQ(heldElision::cutRunStart(text, shown), -1) << shown.toStdString();
        }
    }
}

} // namespace
