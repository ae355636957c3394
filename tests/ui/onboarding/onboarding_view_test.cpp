// The folder setup screen: its arrangement by width, the privacy notes and
// the statistics notice, the folder chooser on Return, the sidebar preview
// and the illustration's fixed parts.
#include "app/root_view.h"
#include "app/settings/settings_view.h"
#include "foundation/formatters.h"
#include "library/library_view_model.h"
#include "support/library_fixture.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit_test_support.h"
#include "ui/onboarding/finder_illustration.h"
#include "ui/onboarding/onboarding_illustration.h"
#include "ui/onboarding/onboarding_intro.h"
#include "ui/onboarding/onboarding_privacy_notes.h"
#include "ui/onboarding/onboarding_sidebar.h"
#include "ui/onboarding/onboarding_sidebar_footer.h"
#include "ui/onboarding/onboarding_view.h"
#include "ui/onboarding/photo_stack_illustration.h"
#include "ui/onboarding/suggested_folder_card.h"
#include "ui/kit/tone_label.h"

#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using Model = LibraryViewModel;

// The notice test reads the flag under this key and also filters the spied valueChanged signals by
// it, so both checks must use the same spelling.
const QString noticeKey = QStringLiteral("statsNoticeSeen");

// Puts the model straight into the folder setup stage, without running the steps before it.
// OnboardingView takes the model by reference, so tests declare fixture, model and view in that
// order and they are destroyed in reverse.
std::unique_ptr<Model> setupModel(LibraryFixture &fixture)
{
    auto model = fixture.makeModel();
    model->setPhase(Model::Phase::onboarding);
    model->setOnboardingStage(Model::OnboardingStage::setup());
    return model;
}

// The limit applies to the width left beside the sidebar, not to the window, so the sidebar's
// column is added to each size: 980 left over stands side by side, 979 stacks.
TEST(OnboardingView, IntroductionAndIllustrationStandSideBySideFrom980)
{
    LibraryFixture fixture;
    auto model = setupModel(fixture);
    OnboardingView view(*model);
    const int sidebar = OnboardingSidebar::columnWidth;
    view.resize(sidebar + 980, 800);
    view.show();
    // The arrangement must already be decided here. The geometries are compared only after events
    // have run, when the layouts have placed the children.
    EXPECT_TRUE(view.isSideBySide());
    QApplication::processEvents();
    // QRect::right() is the last column inside the rectangle, left + width - 1, so two widgets
    // that merely touch still pass and a single shared column fails.
    EXPECT_LT(view.intro()->geometry().right(), view.illustration()->geometry().left());

    view.resize(sidebar + 979, 800);
    QApplication::processEvents();
    EXPECT_FALSE(view.isSideBySide());
    // Stacked: the introduction first.
    EXPECT_LT(view.intro()->geometry().bottom(), view.illustration()->geometry().top());
    // Stacked, the limit of 460 is for the area inside the margins; side by side, the limit of 430
    // below is for the whole widget.
    EXPECT_LE(view.intro()->contentsRect().width(), 460);

    view.resize(sidebar + 1200, 800);
    QApplication::processEvents();
    EXPECT_TRUE(view.isSideBySide());
    EXPECT_LE(view.intro()->width(), 430);
}

TEST(OnboardingView, ALowWindowScrollsTheContentButNotThePrivacyNotes)
{
    LibraryFixture fixture;
    auto model = setupModel(fixture);
    OnboardingView view(*model);
    // 900 beside the sidebar is under the limit of 980, so the content is stacked and tall, and a
    // height of 500 cannot hold it.
    view.resize(OnboardingSidebar::columnWidth + 900, 500);
    view.show();
    QApplication::processEvents();
    // A maximum above 0 proves there is something to scroll. Without it the scrolling below would
    // move nothing and the unchanged geometry would prove nothing.
    EXPECT_GT(view.scrollArea()->verticalScrollBar()->maximum(), 0);
    const QRect notes = view.privacyNotes()->geometry();
    view.scrollArea()->verticalScrollBar()->setValue(view.scrollArea()->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(view.privacyNotes()->geometry(), notes);
    // QRect::bottom() is y + height - 1, so the notes must end on the view's last row of pixels:
    // 499 for a height of 500.
    EXPECT_EQ(notes.bottom(), view.height() - 1);
    // The notes must not be a descendant of the scrolled widget, or they would travel with it.
    EXPECT_FALSE(view.scrollArea()->widget()->isAncestorOf(view.privacyNotes()));
}

TEST(OnboardingView, ShowingThePrivacyNotesMarksTheNoticeSeenOnce)
{
    LibraryFixture fixture;
    auto model = setupModel(fixture);
    // The spy is attached before a view exists, so a write made during construction would be
    // counted too.
    QSignalSpy writes(&fixture.defaults(), &UserDefaults::valueChanged);
    {
        OnboardingView view(*model);
        // Building the view must not mark the notice; showing it does.
        EXPECT_FALSE(fixture.defaults().boolValue(noticeKey));
        view.show();
        EXPECT_TRUE(fixture.defaults().boolValue(noticeKey));
        view.hide();
        view.show();
    }
    // The first view is gone by now, so this one cannot rely on a flag kept in that widget to know
    // that the notice was seen.
    OnboardingView again(*model);
    again.show();
    int noticeWrites = 0;
    // The spy records changes of other keys as well, so the signals are filtered by their first
    // argument, the key. Three showings, two of the first view and one of the second, must add up
    // to one write.
    for (const auto &arguments : writes)
        noticeWrites += arguments.at(0).toString() == noticeKey ? 1 : 0;
    EXPECT_EQ(noticeWrites, 1);
}

TEST(OnboardingView, ReturnOpensTheChooserAndAChoiceOpensTheLibrary)
{
    LibraryFixture fixture;
    auto model = setupModel(fixture);
    OnboardingView view(*model);
    view.resize(1280, 800);
    view.show();
    view.activateWindow();
    // Qt fires window shortcuts only in the active window, so the test stops here if activation
    // fails instead of reporting a chooser that did not open.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    // Cancelled: nothing changes.
    fixture.picker().willCancel();
    // The key goes to the view and not to the button, so Return has to work without the test
    // focusing the button first.
    QTest::keyClick(&view, Qt::Key_Return);
    // This must be an ASSERT, because first() on the next line needs a list that is not empty.
    ASSERT_EQ(fixture.picker().requests().size(), 1);
    EXPECT_EQ(fixture.picker().requests().first().title, QStringLiteral("Choose your Glimora folder"));
    EXPECT_EQ(model->phase(), Model::Phase::onboarding);
    EXPECT_FALSE(fixture.defaults().boolValue(QStringLiteral("folderSetupCompleted")));

    // The answer is set before the click because the phase is checked right after it, with no
    // event loop in between.
    fixture.picker().willChoose(fixture.libraryURL());
    view.intro()->chooseButton()->click();
    // The picker keeps counting: the cancelled request plus this one.
    EXPECT_EQ(fixture.picker().requests().size(), 2);
    EXPECT_EQ(model->phase(), Model::Phase::library);
    EXPECT_TRUE(fixture.defaults().boolValue(QStringLiteral("folderSetupCompleted")));
}

TEST(OnboardingView, SettingsOpenOverTheScreenAndReturnThenLeavesTheChooserClosed)
{
    LibraryFixture fixture;
    // Stored before the model is made. Unlike the other tests this one sets no phase by hand, but
    // waits for the root view to arrive at the setup screen.
    fixture.defaults().setBool(QStringLiteral("productOnboardingSeen"), true);
    auto model = fixture.makeModel();
    test::ScopedReduceMotion reduced(true);
    RootView root(*model);
    root.resize(1280, 800);
    root.show();
    root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    ASSERT_TRUE(waitUntil([&] { return root.screen() == RootView::Screen::setup; }));
    auto *setup = qobject_cast<OnboardingView *>(root.screenWidget());
    ASSERT_NE(setup, nullptr);

    // Only the Settings row answers; the others are a preview.
    for (SidebarNavRow *row : {setup->sidebar()->libraryRow(), setup->sidebar()->projectsRow(), setup->sidebar()->collectionsRow()})
        QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_FALSE(model->activeModal().has_value());
    EXPECT_FALSE(setup->sidebar()->projectsRow()->isEnabled());
    EXPECT_TRUE(setup->sidebar()->libraryRow()->isSelected());
    QTest::mouseClick(setup->sidebar()->settingsRow(), Qt::LeftButton, {}, setup->sidebar()->settingsRow()->rect().center());
    // qobject_cast gives null both for no modal and for another kind of content, so one check
    // covers both.
    ASSERT_NE(qobject_cast<SettingsView *>(root.modalContent()), nullptr);

    // Two ways to the chooser are tried while Settings is open: the key, sent to the modal's
    // container, and a direct call that bypasses key handling. Neither may reach the picker.
    QTest::keyClick(root.modalHost()->modalContainer(), Qt::Key_Return);
    setup->chooseFolder();
    EXPECT_TRUE(fixture.picker().requests().isEmpty());
    // The panel's close button answers Esc (after its click animation).
    QTest::keyClick(root.modalHost()->modalContainer(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !model->activeModal().has_value(); }));
    // The same pointer as before shows that the setup screen stayed in place under the modal and
    // was not built anew.
    EXPECT_EQ(root.screenWidget(), setup);
}

TEST(OnboardingView, TheFooterLeavesOutAnUnknownFreeSpace)
{
    // Five billion does not fit in 32 bits, hence the qint64.
    OnboardingSidebarFooter known(qint64(5'000'000'000));
    EXPECT_EQ(known.statusLine(), QStringLiteral("Nothing indexed yet"));
    ASSERT_TRUE(known.freeLine().has_value());
    EXPECT_TRUE(known.freeLine()->endsWith(QStringLiteral(" free on this computer"))) << known.freeLine()->toStdString();
    // Read with a plain space in the size.
    EXPECT_EQ(known.accessibleName(), QStringLiteral("Nothing indexed yet, ") + withPlainSpaces(*known.freeLine()));

    OnboardingSidebarFooter unknown(std::nullopt);
    EXPECT_FALSE(unknown.freeLine().has_value());
    EXPECT_EQ(unknown.accessibleName(), QStringLiteral("Nothing indexed yet"));
    // The missing line must give up its height and not leave a blank row.
    EXPECT_LT(unknown.sizeHint().height(), known.sizeHint().height());
}

TEST(OnboardingView, TheIllustrationsFixedParts)
{
    OnboardingIllustration illustration;
    EXPECT_EQ(illustration.finder()->windowRect().size(), QSizeF(560, 319));
    EXPECT_EQ(FinderIllustration::exampleFolders().size(), 5);
    // The set drops duplicates, so five names left from five folders means that no two share a
    // name.
    QSet<QString> names;
    for (const auto &folder : FinderIllustration::exampleFolders())
        names.insert(folder.name);
    EXPECT_EQ(names.size(), 5);
    EXPECT_EQ(FinderIllustration::accessibleDescription(),
              QStringLiteral("Example Glimora folder with folders: Fennick, Tessoma, Orvanto, Quillabe, Research"));
    EXPECT_EQ(illustration.finder()->accessibleName(), FinderIllustration::accessibleDescription());
    EXPECT_EQ(FinderIllustration::countText(24), QStringLiteral("24 items"));
    // The five rows and their inset fit the content band.
    EXPECT_LE(5 * FinderIllustration::folderRowHeight + 2 * FinderIllustration::folderListInset,
              FinderIllustration::contentHeight);
    // The caption card lies 24 points under the window, as wide as it.
    illustration.resize(illustration.sizeHint());
    // Qt holds back the resize event of a hidden widget until it is shown, so the caption card's
    // geometry can be read only after this.
    illustration.show();
    EXPECT_EQ(illustration.captionCard()->width(), 560);
    EXPECT_EQ(illustration.captionCard()->y(),
              int(illustration.finder()->windowRect().bottom()) + OnboardingIllustration::windowSpacing);

    // The photo stack is decoration only.
    auto *photos = illustration.findChild<PhotoStackIllustration *>();
    ASSERT_NE(photos, nullptr);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(photos);
    ASSERT_NE(accessible, nullptr);
    // The illustration was shown above, so this state is not simply that of a hidden widget: the
    // photo stack reports itself as invisible to assistive tools.
    EXPECT_TRUE(accessible->state().invisible);
}

TEST(OnboardingView, TheMountainKeepsItsProportions)
{
    // The second rectangle is away from the origin and has another aspect ratio, so a path that
    // ignored the offset or mixed up width and height would fail.
    for (const QRectF rect : {QRectF(0, 0, 100, 50), QRectF(10, 20, 300, 90)}) {
        const QPainterPath path = PhotoStackIllustration::mountainPath(rect);
        // QPainterPath counts each cubic curve as three elements. The exact count guards the fixed
        // indices 0 and 4 used below.
        ASSERT_EQ(path.elementCount(), 8);
        EXPECT_EQ(QPointF(path.elementAt(0)), rect.bottomLeft());
        const QPointF peak(path.elementAt(4));
        // For the second rectangle the peak is at x = 10 + 0.68 × 300 = 214 and y = 110 - 0.72 ×
        // 90 = 45.2; y grows downwards, so the height is taken off the bottom.
        EXPECT_NEAR(peak.x(), rect.left() + 0.68 * rect.width(), 1e-9);
        EXPECT_NEAR(peak.y(), rect.bottom() - 0.72 * rect.height(), 1e-9);
    }
}

TEST(OnboardingView, TheHeadingIsAHeadingAndTheFolderCardOneElement)
{
    LibraryFixture fixture;
    auto model = setupModel(fixture);
    OnboardingIntro intro(*model);
    QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(intro.headingLabel());
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(heading->text(QAccessible::Name), QStringLiteral("Choose where Glimora lives"));
    EXPECT_TRUE(intro.folderCard()->accessibleName().startsWith(QStringLiteral("Downloads / Glimora, ")));
    EXPECT_EQ(intro.chooseButton()->text(), QStringLiteral("Choose Glimora Folder"));

    // A narrow card cuts the folder name in its middle.
    intro.resize(170, 900);
    intro.show();
    QApplication::processEvents();
    const QString shown = intro.folderCard()->shownTitle();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // Together with the ellipsis check, this rules out a title cut at its start, which would begin
    // with the ellipsis.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Do"))) << shown.toStdString();
}

} // namespace
} // namespace glimora
