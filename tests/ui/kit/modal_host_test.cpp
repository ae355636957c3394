#include "ui/kit_test_support.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/modal_panel.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// A window whose content has a button, a shortcut and an action shortcut,
// each counting how often it fired, under a modal host.
struct ModalWindow {
    QWidget window;
    ModalHost *host = nullptr;
    QPushButton *button = nullptr;
    int buttonClicks = 0;
    int shortcutHits = 0;
    int actionHits = 0;
    int backdropTaps = 0;
    int cancels = 0;

    ModalWindow()
    {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        button = new QPushButton(QStringLiteral("Open"));
        button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        column->addWidget(button);
        column->addStretch();
        QObject::connect(button, &QPushButton::clicked, [this] { ++buttonClicks; });
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), content);
        QObject::connect(shortcut, &QShortcut::activated, [this] { ++shortcutHits; });
        auto *action = new QAction(content);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
        content->addAction(action);
        QObject::connect(action, &QAction::triggered, [this] { ++actionHits; });

        host = new ModalHost(content, &window);
        host->setModal(new ModalPanel(new QLabel(QStringLiteral("Nothing here takes the focus"))));
        window.resize(600, 400);
        host->resize(600, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QPoint buttonCentre() const { return button->mapTo(&window, button->rect().center()); }
    void click(QPoint point) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point); }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);
    }
};

TEST(ModalHost, BlocksTheContentsClicksAndShortcuts)
{
    test::ScopedReduceMotion reduced(true);
    ModalWindow w;
    w.host->setOnBackdropTap([&] { ++w.backdropTaps; });
    w.host->setPresented(true);

    // The button lies under the backdrop, outside the centred modal.
    ASSERT_FALSE(w.host->modalContainer()->geometry().contains(w.buttonCentre()));
    w.click(w.buttonCentre());
    w.key(Qt::Key_O, Qt::ControlModifier);
    w.key(Qt::Key_K, Qt::ControlModifier);
    w.key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(w.buttonClicks, 0);
    EXPECT_EQ(w.shortcutHits, 0);
    EXPECT_EQ(w.actionHits, 0);
    EXPECT_EQ(w.backdropTaps, 1);
    EXPECT_FALSE(w.host->content()->isEnabled());

    // A click on the modal is not a backdrop tap; the shadow margin is.
    const QWidget *panel = w.host->modal();
    w.click(panel->mapTo(&w.window, panel->rect().center()));
    EXPECT_EQ(w.backdropTaps, 1);
    w.click(panel->mapTo(&w.window, QPoint(4, 4)));
    EXPECT_EQ(w.backdropTaps, 2);

    // Dismissed, the content works again.
    w.host->setPresented(false);
    w.click(w.buttonCentre());
    w.key(Qt::Key_K, Qt::ControlModifier);
    w.key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(w.buttonClicks, 1);
    EXPECT_EQ(w.shortcutHits, 1);
    EXPECT_EQ(w.actionHits, 1);
    EXPECT_EQ(w.backdropTaps, 2);
    EXPECT_FALSE(w.host->modalContainer()->isVisible());
}

TEST(ModalHost, WithoutCallbacksTheBackdropAndEscDoNothing)
{
    test::ScopedReduceMotion reduced(true);
    ModalWindow w;
    w.host->setPresented(true);
    w.click(w.buttonCentre());
    w.key(Qt::Key_Escape);
    EXPECT_EQ(w.buttonClicks, 0);
    EXPECT_TRUE(w.host->isPresented());
    EXPECT_TRUE(w.host->modalContainer()->isVisible());
}

TEST(ModalHost, EscCancelsWithNothingFocusedOnEveryShowAndTheFocusComesBack)
{
    test::ScopedReduceMotion reduced(true);
    ModalWindow w;
    w.host->setOnCancel([&] {
        ++w.cancels;
        w.host->setPresented(false);
    });
    for (int show = 1; show <= 2; ++show) {
        // Focus sits in the content before the modal comes: the window gave
        // it to its first control, and the closed modal gives it back.
        ASSERT_EQ(QApplication::focusWidget(), w.button);
        w.host->setPresented(true);
        EXPECT_TRUE(w.host->isModalFocused());
        EXPECT_EQ(QApplication::focusWidget(), w.host->modalContainer());
        w.key(Qt::Key_Escape);
        EXPECT_EQ(w.cancels, show);
        EXPECT_FALSE(w.host->isPresented());
        EXPECT_FALSE(w.host->isModalFocused());
        EXPECT_EQ(QApplication::focusWidget(), w.button);
    }
    // Esc with the modal gone reaches nothing.
    w.key(Qt::Key_Escape);
    EXPECT_EQ(w.cancels, 2);
}

TEST(ModalHost, AnimatesInAndOutUnlessMotionIsReduced)
{
    {
        test::ScopedReduceMotion reduced(false);
        ModalWindow w;
        w.host->setPresented(true);
        EXPECT_LT(w.host->transitionProgress(), 1);
        EXPECT_TRUE(w.host->isModalFocused()); // at once, not after the animation
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.host->transitionProgress() == 1; }, 1000));
        ASSERT_TRUE(w.host->modalContainer()->isVisible());
        w.host->setPresented(false);
        EXPECT_TRUE(w.host->modalContainer()->isVisible()); // fading out
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.host->modalContainer()->isVisible(); }, 1000));
        EXPECT_EQ(w.host->transitionProgress(), 0);
    }
    test::ScopedReduceMotion reduced(true);
    ModalWindow w;
    w.host->setPresented(true);
    EXPECT_EQ(w.host->transitionProgress(), 1);
    w.host->setPresented(false);
    EXPECT_FALSE(w.host->modalContainer()->isVisible());
}

// Once the modal has grown in, the window shows it as its widgets paint it,
// opaque ones included: a filled widget in a scroll area, which Qt would
// otherwise leave with the transition's stale pixels.
TEST(ModalHost, AfterTheEntryTheWindowShowsTheModalsOpaqueWidgets)
{
    test::ScopedReduceMotion reduced(false);
    ModalWindow w;
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    auto *area = new QScrollArea;
    auto *filled = new QLabel(QStringLiteral("Rows\nof\ntext"));
    filled->setAutoFillBackground(true);
    QPalette palette = filled->palette();
    palette.setColor(QPalette::Window, QColor(200, 40, 40));
    filled->setPalette(palette);
    area->setWidget(filled);
    area->setWidgetResizable(true);
    layout->addWidget(area);
    column->setFixedSize(300, 200);
    w.host->setModal(new ModalPanel(column));
    w.host->setPresented(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.host->transitionProgress() == 1; }, 1000));
    QTest::qWait(50);

    const QRect shownArea(filled->mapTo(&w.window, QPoint(0, 0)), filled->size());
    const QImage onScreen = w.window.screen()->grabWindow(w.window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = w.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen.copy(shownArea), expected.copy(shownArea));
    EXPECT_EQ(QColor(onScreen.pixel(shownArea.bottomRight() - QPoint(2, 2))), QColor(200, 40, 40));
}

// A modal's content that counts its paints.
class PaintCountingContent : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// A transition only scales and fades the modal: its frames draw one picture
// of it, and the modal (a sheet of wrapped texts and a blurred shadow) is not
// painted again for each of them.
TEST(ModalHost, ATransitionsFramesDrawOnePictureOfTheModal)
{
    test::ScopedReduceMotion reduced(false);
    ModalWindow w;
    auto *content = new PaintCountingContent;
    content->setFixedSize(300, 200);
    w.host->setModal(new ModalPanel(content));
    w.host->setPresented(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.host->transitionProgress() == 1; }, 1000));
    QTest::qWait(50);

    content->paints = 0;
    QList<qreal> frames;
    w.host->setPresented(false);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (frames.isEmpty() || frames.last() != w.host->transitionProgress())
            frames.append(w.host->transitionProgress());
        return !w.host->modalContainer()->isVisible();
    }, 1000));
    ASSERT_GE(frames.size(), 4);
    // Once as the going starts, once for the picture the frames draw.
    EXPECT_LE(content->paints, 2);
}

TEST(ModalHost, AssistiveTechnologySeesOnlyThePresentedModal)
{
    test::ScopedReduceMotion reduced(true);
    ModalWindow w;
    QAccessibleInterface *host = QAccessible::queryAccessibleInterface(w.host);
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->childCount(), 1);
    EXPECT_EQ(host->child(0)->object(), w.host->content());
    w.host->setPresented(true);
    ASSERT_EQ(host->childCount(), 1);
    QAccessibleInterface *modal = host->child(0);
    EXPECT_EQ(modal->object(), w.host->modalContainer());
    EXPECT_EQ(modal->role(), QAccessible::Dialog);
    EXPECT_TRUE(modal->state().modal);
    EXPECT_EQ(modal->parent(), host);
    w.host->setPresented(false);
    EXPECT_EQ(host->child(0)->object(), w.host->content());
}

TEST(ModalHost, KeepsAPanelsCardCentredWhenItsShadowDoesNotFit)
{
    test::ScopedReduceMotion reduced(true);
    // The card fits the 600 by 400 host; the card and its shadow do not.
    const QSize card(300, 360);
    ASSERT_GT(card.height() + 2 * ModalPanel::shadowMargin, 400);
    // The panel alone, and wrapped in a plain widget as a window's modal
    // slot holds it.
    for (const bool wrapped : { false, true }) {
        ModalWindow w;
        auto *content = new QWidget;
        content->setFixedSize(card);
        auto *panel = new ModalPanel(content);
        if (wrapped) {
            auto *slot = new QWidget;
            (new QVBoxLayout(slot))->setContentsMargins(0, 0, 0, 0);
            slot->layout()->addWidget(panel);
            w.host->setModal(slot);
        } else {
            w.host->setModal(panel);
        }
        w.host->setPresented(true);
        QApplication::processEvents();

        const QRect shown(content->mapTo(w.host, QPoint(0, 0)), content->size());
        EXPECT_EQ(shown.size(), card) << wrapped;
        EXPECT_EQ(panel->cardRect().toRect(), QRect(content->mapTo(panel, QPoint(0, 0)), card)) << wrapped;
        EXPECT_TRUE(w.host->rect().contains(shown)) << wrapped;
        EXPECT_LE(std::abs(shown.top() - (w.host->height() - 1 - shown.bottom())), 1) << wrapped;
        EXPECT_LE(std::abs(shown.left() - (w.host->width() - 1 - shown.right())), 1) << wrapped;
    }
}

TEST(ModalPanel, ShowsThePanelBackgroundAndCutsTheCorners)
{
    for (const EffectiveAppearance appearance : { EffectiveAppearance::light, EffectiveAppearance::dark }) {
        auto *content = new QWidget;
        content->setFixedSize(200, 120);
        content->setAutoFillBackground(false);
        QWidget window;
        test::showInAppearance(window, appearance);
        auto *panel = new ModalPanel(content, &window);
        panel->adjustSize();
        window.resize(panel->size());
        EXPECT_EQ(panel->cardRect().size(), QSizeF(200, 120));
        QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        panel->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QPoint middle = panel->cardRect().center().toPoint();
        EXPECT_EQ(image.pixel(middle), Palette::panelBackground().resolved(appearance).rgba());
        // The corner pixel of the card lies outside the rounding.
        const QPoint corner = panel->cardRect().topLeft().toPoint();
        EXPECT_LT(qAlpha(image.pixel(corner)), 128);
    }
}

} // namespace
