// The welcome story screen: its layout rules, the page keys and their
// limits, Skip and its statistics, and the keys staying off while the
// settings panel lies over the story.
#include "app/root_view.h"
#include "app/settings/settings_view.h"
#include "library/library_view_model.h"
#include "statistics/analytics_event.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/modal_host.h"
#include "ui/kit_test_support.h"
#include "ui/onboarding/story_artwork.h"
#include "ui/onboarding/story_chip_row.h"
#include "ui/onboarding/story_pages.h"
#include "ui/onboarding/story_continue_button.h"
#include "ui/onboarding/story_skip_button.h"
#include "ui/onboarding/story_progress_dots.h"
#include "ui/kit/tone_label.h"
#include "ui/onboarding/welcome_story_view.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using Model = LibraryViewModel;
using Stage = Model::OnboardingStage;

const AnalyticsEvent skipped = AnalyticsEvent::onboardingProgressed(OnboardingStep::storySkipped);
const AnalyticsEvent finished = AnalyticsEvent::onboardingProgressed(OnboardingStep::storyFinished);

// Statistics files of a test's own: the models of one process otherwise
// share (and later reload) one queue, so counts would carry over.
struct OwnStatisticsFiles {
    OwnStatisticsFiles() : previous(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", folder.path().toUtf8()); }
    ~OwnStatisticsFiles() { qputenv("XDG_DATA_HOME", previous); }
    QTemporaryDir folder;
    QByteArray previous;
};

// A model in the story at `page`, statistics counted, and the screen shown.
struct ShownStory {
    explicit ShownStory(LibraryFixture &fixture, int page = 0) : model(prepare(fixture))
    {
        model->setPhase(Model::Phase::onboarding);
        model->setOnboardingStage(Stage::story(page));
        view = std::make_unique<WelcomeStoryView>(*model);
        view->resize(1000, 700);
        view->show();
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        // The screen takes the focus itself when it is shown.
        EXPECT_EQ(QApplication::focusWidget(), view.get());
    }
    static std::unique_ptr<Model> prepare(LibraryFixture &fixture)
    {
        test::allowStatistics(fixture.defaults());
        return fixture.makeModel();
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(view.get(), Qt::Key(key), modifiers); }
    Stage stage() const { return model->onboardingStage(); }

    OwnStatisticsFiles files;
    test::ScopedReduceMotion reduceMotion{true};
    std::unique_ptr<Model> model;
    std::unique_ptr<WelcomeStoryView> view;
};

TEST(WelcomeStoryView, LayoutFollowsTheWidthAndHeight)
{
    struct Case {
        QSizeF size;
        bool wide;
        qreal text, title, artworkWidth, artworkHeight;
    };
    const Case cases[] = {
        {{900, 700}, true, 660, 48, 780, 330},  {{700, 700}, false, 460, 96, 604, 326},
        {{900, 1000}, true, 660, 48, 780, 330}, {{900, 400}, true, 660, 48, 780, 150},
        {{756, 600}, true, 660, 48, 660, 274},  {{755, 600}, false, 460, 96, 659, 226},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << " × " << c.size.height());
        const auto metrics = WelcomeStoryView::metricsFor(c.size);
        EXPECT_EQ(metrics.isWide, c.wide);
        EXPECT_EQ(metrics.textWidth, c.text);
        EXPECT_EQ(metrics.titleHeight, c.title);
        EXPECT_EQ(metrics.artworkWidth, c.artworkWidth);
        EXPECT_EQ(metrics.artworkHeight, c.artworkHeight);
    }
}

TEST(WelcomeStoryView, ShowsThePagesTextsChipsAndDots)
{
    LibraryFixture fixture;
    ShownStory story(fixture, 1);
    WelcomeStoryView &view = *story.view;
    EXPECT_EQ(view.titleLabel()->accessibleName(), QStringLiteral("Everything you capture. One place."));
    ASSERT_EQ(view.chipRow()->chips().size(), 3);
    EXPECT_EQ(view.chipRow()->chips()[1].label, QStringLiteral("Organise"));
    EXPECT_TRUE(view.chipRow()->chips()[1].isHighlighted);
    EXPECT_EQ(view.dots()->current(), 1);
    EXPECT_EQ(view.dots()->accessibleName(), QStringLiteral("Step 2 of 3"));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Welcome to Glimora Pro, step 2 of 3"));
    EXPECT_EQ(view.dots()->dotColor(1), Palette::accent().resolved(Palette::appearanceOf(view.palette())));
    EXPECT_EQ(view.artwork()->step(), 1);
    EXPECT_EQ(view.artworkFrame().size(), QSizeF(780, 330));
    EXPECT_TRUE(view.backButton()->isVisible());

    story.model->goBackInStory();
    EXPECT_EQ(view.titleLabel()->accessibleName(), QStringLiteral("Your captures deserve better."));
    EXPECT_FALSE(view.chipRow()->chips()[0].isHighlighted);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Welcome to Glimora Pro, step 1 of 3"));
    // On the first page Back is gone: disabled, invisible, unreachable.
    EXPECT_FALSE(view.backButton()->isVisible());
    EXPECT_FALSE(view.backButton()->isEnabled());
    EXPECT_EQ(view.artwork()->step(), 0);
}

TEST(WelcomeStoryView, TheChipsWordingIsThePagesOwn)
{
    // The third page says "on your computer"; its chip says the same.
    const StoryPage page = storyPages().at(2);
    EXPECT_EQ(page.chips.at(0).label, QStringLiteral("On your computer"));
    EXPECT_TRUE(page.message.contains(page.chips.at(0).label, Qt::CaseInsensitive)) << page.message.toStdString();
}

TEST(WelcomeStoryView, ALongTitleShrinksThenWrapsButIsNeverCut)
{
    const qreal width = 660;
    const auto pixelSize = [](const WelcomeStoryView::TitleFit &fit) { return fit.font.pixelSize(); };
    // Fits at full size: unchanged.
    const auto fits = WelcomeStoryView::fitTitle(QStringLiteral("Your files stay yours."), width, 48);
    EXPECT_EQ(pixelSize(fits), 40);
    EXPECT_EQ(fits.height, 48);
    // A little too long: smaller, still on the frame's one line.
    // Cut to what three quarters of the size holds, whatever the font.
    QString longer = QStringLiteral("Alles, was Sie aufnehmen. An einem Ort.");
    QFont smallest = fits.font;
    smallest.setPixelSize(30);
    while (QFontMetricsF(smallest).horizontalAdvance(longer) > width - 1)
        longer.chop(1);
    ASSERT_GT(QFontMetricsF(fits.font).horizontalAdvance(longer), width);
    const auto shrunk = WelcomeStoryView::fitTitle(longer, width, 48);
    EXPECT_LT(pixelSize(shrunk), 40);
    EXPECT_GE(pixelSize(shrunk), 30);
    EXPECT_EQ(shrunk.height, 48);
    EXPECT_LE(QFontMetricsF(shrunk.font).horizontalAdvance(longer), width);
    // Far too long for one line even at three quarters: a second line, the
    // frame growing to hold it.
    const QString longest = QStringLiteral("Alles, was Sie aufnehmen, sicher und geordnet an einem einzigen Ort.");
    const auto wrapped = WelcomeStoryView::fitTitle(longest, width, 48);
    EXPECT_EQ(pixelSize(wrapped), 30);
    EXPECT_GE(wrapped.height, 2 * QFontMetricsF(wrapped.font).lineSpacing() - 1);

    // Shown whole on the screen, in a language whose title is long.
    LibraryFixture fixture;
    ShownStory story(fixture, 1);
    story.view->resize(900, 700);
    const QString title = story.view->titleLabel()->accessibleName();
    EXPECT_EQ(story.view->titleLabel()->text().simplified(), title);
}

TEST(WelcomeStoryView, ReturnAndRightGoOnLeftAndCtrlBracketGoBack)
{
    LibraryFixture fixture;
    ShownStory story(fixture, 0);
    // Nothing before the first page.
    story.press(Qt::Key_Left);
    story.press(Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_EQ(story.stage(), Stage::story(0));
    story.press(Qt::Key_Return);
    EXPECT_EQ(story.stage(), Stage::story(1));
    story.press(Qt::Key_Right);
    EXPECT_EQ(story.stage(), Stage::story(2));
    story.press(Qt::Key_Up);
    story.press(Qt::Key_Down);
    EXPECT_EQ(story.stage(), Stage::story(2));
    story.press(Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_EQ(story.stage(), Stage::story(1));
    story.press(Qt::Key_Left);
    EXPECT_EQ(story.stage(), Stage::story(0));
}

TEST(WelcomeStoryView, ContinueOnTheLastPageFinishesTheStory)
{
    LibraryFixture fixture;
    ShownStory story(fixture, 2);
    const int skippedBefore = test::recordedCount(*story.model, skipped);
    const int finishedBefore = test::recordedCount(*story.model, finished);
    EXPECT_EQ(story.view->continueButton()->label(), QStringLiteral("Continue"));
    story.view->continueButton()->click();
    EXPECT_EQ(story.stage(), Stage::setup());
    EXPECT_TRUE(fixture.defaults().boolValue(QStringLiteral("productOnboardingSeen")));
    EXPECT_EQ(test::recordedCount(*story.model, finished) - finishedBefore, 1);
    EXPECT_EQ(test::recordedCount(*story.model, skipped) - skippedBefore, 0);
}

TEST(WelcomeStoryView, SkipRecordsTheSkipThenFinishesAndLeadsToSetup)
{
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Esc" : "Skip button");
        LibraryFixture fixture;
        ShownStory story(fixture, 1);
        // Counts carry over between models of one process: compare with the start.
        const int skippedBefore = test::recordedCount(*story.model, skipped);
        const int finishedBefore = test::recordedCount(*story.model, finished);
        // When the story is marked as seen (the first thing finishing does),
        // the skip has been counted and the finish not yet.
        int skippedBeforeFinish = -1, finishedBeforeFinish = -1;
        QObject::connect(&fixture.defaults(), &UserDefaults::valueChanged, story.view.get(), [&](const QString &key) {
            if (key == QStringLiteral("productOnboardingSeen") && skippedBeforeFinish < 0) {
                skippedBeforeFinish = test::recordedCount(*story.model, skipped) - skippedBefore;
                finishedBeforeFinish = test::recordedCount(*story.model, finished) - finishedBefore;
            }
        });
        if (byKey)
            story.press(Qt::Key_Escape);
        else
            story.view->skipButton()->click();
        EXPECT_EQ(story.stage(), Stage::setup());
        EXPECT_EQ(skippedBeforeFinish, 1);
        EXPECT_EQ(finishedBeforeFinish, 0);
        EXPECT_EQ(test::recordedCount(*story.model, skipped) - skippedBefore, 1);
        EXPECT_EQ(test::recordedCount(*story.model, finished) - finishedBefore, 1);

        // Outside the story Skip records nothing.
        story.view->skip();
        EXPECT_EQ(test::recordedCount(*story.model, skipped) - skippedBefore, 1);
    }
}

TEST(WelcomeStoryView, SettingsOverTheStoryTakeTheKeys)
{
    OwnStatisticsFiles files;
    LibraryFixture fixture;
    test::allowStatistics(fixture.defaults());
    auto model = fixture.makeModel();
    test::ScopedReduceMotion reduced(true);
    RootView root(*model);
    root.resize(1000, 700);
    root.show();
    root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    ASSERT_TRUE(waitUntil([&] { return root.screen() == RootView::Screen::story; }));
    auto *story = qobject_cast<WelcomeStoryView *>(root.screenWidget());
    ASSERT_NE(story, nullptr);
    model->advanceStory();
    ASSERT_EQ(model->onboardingStage(), Stage::story(1));
    const int skippedBefore = test::recordedCount(*model, skipped);

    model->openSettings();
    ASSERT_NE(qobject_cast<SettingsView *>(root.modalContent()), nullptr);
    QWidget *modal = root.modalHost()->modalContainer();
    // Return and the arrows do not page behind the panel, not even sent to the story itself.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Right), int(Qt::Key_Left)}) {
        QTest::keyClick(modal, Qt::Key(key));
        QTest::keyClick(story, Qt::Key(key));
    }
    story->advance();
    story->goBack();
    story->skip();
    EXPECT_EQ(model->onboardingStage(), Stage::story(1));

    // Esc closes the panel and leaves the story where it was.
    // The panel's close button answers Esc (after its click animation).
    QTest::keyClick(modal, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !model->activeModal().has_value(); }));
    EXPECT_EQ(model->onboardingStage(), Stage::story(1));
    EXPECT_EQ(test::recordedCount(*model, skipped) - skippedBefore, 0);

    // With the panel gone the focus is back on the story and its keys work.
    EXPECT_EQ(QApplication::focusWidget(), story);
    QTest::keyClick(story, Qt::Key_Right);
    EXPECT_EQ(model->onboardingStage(), Stage::story(2));
}

TEST(WelcomeStoryView, PageChangesAnimateOnlyWithoutReduceMotion)
{
    LibraryFixture fixture;
    ShownStory story(fixture, 0);
    story.model->advanceStory();
    EXPECT_EQ(story.view->columnOpacity(), 1);
    EXPECT_FALSE(story.view->artwork()->isAnimating());

    test::ScopedReduceMotion moving(false);
    story.model->advanceStory();
    EXPECT_LT(story.view->columnOpacity(), 1);
    EXPECT_TRUE(story.view->artwork()->isAnimating());
}

} // namespace
} // namespace glimora
