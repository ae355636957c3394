// The onboarding: the folder setup screen wide (introduction beside the
// illustration), narrow (stacked) and at the smallest window; the welcome
// story at rest on each of its three pages; and strips of the story's
// artwork between its steps.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "ui/onboarding/onboarding_sidebar_footer.h"
#include "ui/onboarding/onboarding_view.h"
#include "ui/onboarding/story_artwork.h"
#include "ui/onboarding/welcome_story_view.h"

#include <QPainter>

namespace {

using namespace glimora;
using namespace glimora::gallery;

GalleryLibrary *onboardingLibrary(const LibraryViewModel::OnboardingStage &stage)
{
    auto *library = new GalleryLibrary(nullptr);
    library->model().setPhase(LibraryViewModel::Phase::onboarding);
    library->model().setOnboardingStage(stage);
    return library;
}

QWidget *makeSetup()
{
    settleMotion();
    GalleryLibrary *library = onboardingLibrary(LibraryViewModel::OnboardingStage::setup());
    auto *view = new OnboardingView(library->model());
    // A fixed figure: the disk's own changes between one picture and the next.
    for (auto *footer : view->findChildren<OnboardingSidebarFooter *>())
        footer->setFreeSpace(qint64(245'800'000'000));
    return owning(view, library);
}

QWidget *makeStory(int page)
{
    settleMotion();
    GalleryLibrary *library = onboardingLibrary(LibraryViewModel::OnboardingStage::story(page));
    return owning(new WelcomeStoryView(library->model()), library);
}

// Frames of the artwork flying from one step to the next, at moments along
// the step spring, drawn at half size in a row per transition.
class StoryStrip : public QWidget {
public:
    static constexpr int frameWidth = 420;
    static constexpr int frameHeight = 200;
    static constexpr int times[] = {0, 80, 160, 260, 420, 1200};

    StoryStrip()
    {
        for (const auto &[from, to] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 1}}) {
            for (const int time : times) {
                auto *artwork = new StoryArtwork(from, nullptr, this);
                artwork->hide();
                // Its tiles settle in at once: with the desktop's motion
                // they would settle in over the first second, and a frame
                // drawn before the end would show them still moving.
                settleMotion();
                artwork->settle();
                Motion::setReduceMotionSource(&moving_);
                artwork->setStep(to);
                settleMotion();
                artwork->stepAnimation()->stop();
                artwork->stepAnimation()->setCurrentTime(time);
                artworks_.push_back(artwork);
            }
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        const int columns = int(std::size(times));
        for (int i = 0; i < int(artworks_.size()); ++i) {
            const QRect cell((i % columns) * frameWidth, (i / columns) * frameHeight, frameWidth, frameHeight);
            painter.save();
            painter.setClipRect(cell);
            painter.translate(cell.center());
            painter.scale(0.5, 0.5);
            artworks_[size_t(i)]->paintArtwork(painter, QPointF());
            painter.restore();
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }

private:
    class Moving : public DesktopReduceMotion {
    public:
        bool prefersReducedMotion() override { return false; }
    };
    Moving moving_;
    std::vector<StoryArtwork *> artworks_;
};

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("onboarding-setup-wide"), QSize(1320, 860), makeSetup);
GLIMORA_GALLERY_SHEET(QStringLiteral("onboarding-setup-narrow"), QSize(1080, 1000), makeSetup);
// The smallest window: the introduction stacked above the illustration, its
// heading wrapped in the narrower column.
GLIMORA_GALLERY_SHEET(QStringLiteral("onboarding-setup-minimum"), QSize(1000, 640), makeSetup);
GLIMORA_GALLERY_SHEET(QStringLiteral("onboarding-story-0"), QSize(1000, 720), [] { return makeStory(0); });
GLIMORA_GALLERY_SHEET(QStringLiteral("onboarding-story-1"), QSize(1000, 720), [] { return makeStory(1); });
GLIMORA_GALLERY_SHEET(QStringLiteral("onboarding-story-2"), QSize(1000, 720), [] { return makeStory(2); });
GLIMORA_GALLERY_SHEET(QStringLiteral("onboarding-story-narrow"), QSize(700, 640), [] { return makeStory(1); });
GLIMORA_GALLERY_SHEET(QStringLiteral("onboarding-story-strip"), QSize(StoryStrip::frameWidth * 6, StoryStrip::frameHeight * 3),
                      [] { return new StoryStrip; });
