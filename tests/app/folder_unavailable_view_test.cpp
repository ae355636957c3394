// The folder-unavailable screen: its texts, the selectable path, and its two
// ways out ("Try Again" re-routes, "Reconnect Glimora Folder" is the default).
#include "app/folder_unavailable_view.h"
#include "library/library_view_model.h"
#include "support/library_fixture.h"
#include "ui/kit/glimora_button.h"

#include <QLabel>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using Model = LibraryViewModel;

// A model whose remembered folder is gone: launching ends on this screen.
std::unique_ptr<Model> unavailableModel(LibraryFixture &fixture)
{
    // Both steps come before the model is made and launched, so the launch meets a finished setup
    // whose folder no longer exists.
    fixture.storeCompletedSetup();
    fixture.removeLibraryFolder();
    auto model = fixture.makeModel();
    model->launch();
    return model;
}

// The model is never launched here: the reason and path are set by hand before the view is built,
// so this covers what the view reads at construction. text() returns the raw string whatever the
// format, so the two textFormat() checks are what prove that a folder name with tags in it is not
// rendered as markup.
TEST(FolderUnavailableView, ShowsTheReasonAndTheSelectablePathAsPlainText)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    model->setUnavailableReason(QStringLiteral("<b>Gone</b> & away"));
    model->setUnavailablePath(QStringLiteral("/home/someone/<i>Glimora</i>"));
    FolderUnavailableView view(*model);

    EXPECT_EQ(view.titleLabel()->text(), QStringLiteral("Glimora folder unavailable"));
    EXPECT_EQ(view.reasonLabel()->text(), QStringLiteral("<b>Gone</b> & away"));
    EXPECT_EQ(view.reasonLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(view.pathLabel()->text(), QStringLiteral("/home/someone/<i>Glimora</i>"));
    EXPECT_EQ(view.pathLabel()->textFormat(), Qt::PlainText);
    // The view is never shown, so isVisible() would be false for any label; isHidden() reads the
    // label's own flag.
    EXPECT_FALSE(view.pathLabel()->isHidden());
    EXPECT_TRUE(view.pathLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
    // A font chosen by family may not carry the fixed-pitch request itself, so the font actually
    // resolved counts too.
    EXPECT_TRUE(view.pathLabel()->font().fixedPitch() || QFontInfo(view.pathLabel()->font()).fixedPitch());
    EXPECT_EQ(view.tryAgainButton()->text(), QStringLiteral("Try Again"));
    EXPECT_EQ(view.reconnectButton()->text(), QStringLiteral("Reconnect Glimora Folder"));
}

TEST(FolderUnavailableView, WithoutReasonOrPathShowsTheFallbackLineOnly)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    FolderUnavailableView view(*model);
    EXPECT_EQ(view.reasonLabel()->text(), QStringLiteral("The Glimora folder can’t be opened."));
    EXPECT_TRUE(view.pathLabel()->isHidden());

    // The screen follows the model's texts.
    model->setUnavailablePath(QStringLiteral("/x"));
    // No event loop runs after the setter, so the view has to update within that call.
    EXPECT_FALSE(view.pathLabel()->isHidden());
    EXPECT_EQ(view.pathLabel()->text(), QStringLiteral("/x"));
}

TEST(FolderUnavailableView, ReturnChoosesReconnectAndACancelledChooserChangesNothing)
{
    LibraryFixture fixture;
    auto model = unavailableModel(fixture);
    ASSERT_EQ(model->phase(), Model::Phase::folderUnavailable);
    const std::optional<QString> reason = model->unavailableReason();
    FolderUnavailableView view(*model);
    view.show();
    view.activateWindow();
    // Without an active window there is no focus widget, and the Tab presses below would lead
    // nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // Return is the screen's default action even on its other button.
    for (int i = 0; i < 6 && QApplication::focusWidget() != view.tryAgainButton(); ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &view, Qt::Key_Tab);
    // The loop gives up after six presses, so reaching the button still has to be checked.
    ASSERT_EQ(QApplication::focusWidget(), view.tryAgainButton());

    // The answer is set up first because the chooser is asked during the key press.
    fixture.picker().willCancel();
    QTest::keyClick(&view, Qt::Key_Return);
    // The request count tells the two actions apart: a retry with the folder still missing would
    // also end in the folderUnavailable phase.
    EXPECT_EQ(fixture.picker().requests().size(), 1);
    EXPECT_EQ(model->phase(), Model::Phase::folderUnavailable);
    EXPECT_EQ(model->unavailableReason(), reason);
}

TEST(FolderUnavailableView, ReconnectOpensTheChosenFolder)
{
    LibraryFixture fixture;
    auto model = unavailableModel(fixture);
    FolderUnavailableView view(*model);
    const QString other = fixture.makeFolder(QStringLiteral("Elsewhere"));
    fixture.picker().willChoose(QUrl::fromLocalFile(other));
    view.reconnectButton()->click();
    // The remembered folder is still missing, so only the chosen one can have led here.
    EXPECT_EQ(model->phase(), Model::Phase::library);
}

TEST(FolderUnavailableView, TryAgainReroutesThroughLaunching)
{
    LibraryFixture fixture;
    auto model = unavailableModel(fixture);
    FolderUnavailableView view(*model);
    QList<Model::Phase> phases;
    // Connected after the launch, so the list starts with the first click's phases; launching has
    // already passed when click() returns.
    QObject::connect(model.get(), &Model::phaseChanged, [&] { phases.append(model->phase()); });

    // Still missing: back on this screen, by way of the spinner.
    view.tryAgainButton()->click();
    ASSERT_FALSE(phases.isEmpty());
    EXPECT_EQ(phases.first(), Model::Phase::launching);
    EXPECT_EQ(model->phase(), Model::Phase::folderUnavailable);

    // Put back: the library opens.
    QDir().mkpath(fixture.libraryPath());
    fixture.storeCompletedSetup();
    view.tryAgainButton()->click();
    EXPECT_EQ(model->phase(), Model::Phase::library);
}

} // namespace
} // namespace glimora
