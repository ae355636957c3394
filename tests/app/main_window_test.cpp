// The one window: its size rules, its remembered geometry, and the model's
// saving at quit only once the window's content was shown.
#include "app/app_delegate.h"
#include "app/main_window.h"
#include "app/root_view.h"
#include "foundation/app_paths.h"
#include "library/library_view_model.h"
#include "support/library_fixture.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMenuBar>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace glimora {
namespace {

using test::LibraryFixture;

TEST(MainWindow, OpensAtTheDefaultSizeOrWhereItWasAndKeepsItsMinimumContent)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    {
        MainWindow window(*model, fixture.defaults());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Glimora Pro"));
        EXPECT_EQ(window.rootView()->minimumSize(), QSize(1000, 640));
        window.show();
        // The default size is the content's; the menu bar comes on top.
        EXPECT_EQ(window.rootView()->size(), QSize(1400, 880));
        EXPECT_EQ(window.size(), QSize(1400, 880 + window.menuBar()->height()));
        window.resize(1200, 700);
        window.close();
    }
    MainWindow reopened(*model, fixture.defaults());
    EXPECT_EQ(reopened.size(), QSize(1200, 700));

    // A stored value that is no geometry falls back to the default size.
    fixture.defaults().setData(QString::fromLatin1(MainWindow::geometryKey), QByteArray("not a geometry"));
    MainWindow fallback(*model, fixture.defaults());
    fallback.show();
    EXPECT_EQ(fallback.rootView()->size(), QSize(1400, 880));
}

bool collectionsFileMentions(const QString &name)
{
    QFile file(QDir(AppPaths::applicationSupportFolder()).filePath(QStringLiteral("collections.json")));
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(name.toUtf8());
}

TEST(AppDelegate, SavesTheModelAtQuitOnlyOnceTheWindowContentWasShown)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    AppDelegate delegate;

    model->createCollection(QStringLiteral("Before the window"), {}, {});
    delegate.applicationWillTerminate();
    EXPECT_FALSE(collectionsFileMentions(QStringLiteral("Before the window")));

    MainWindow window(*model, fixture.defaults());
    QObject::connect(&window, &MainWindow::contentDidAppear, &delegate, [&] { delegate.windowDidAppear(*model); });
    window.show();
    EXPECT_EQ(delegate.library(), model.get());
    // A quit that did not close the window (a logout, a signal) takes it off
    // the screen before the saves, which then still complete.
    std::optional<bool> savedWhenHidden;
    struct HideFilter : QObject {
        std::function<void()> onHide;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Hide)
                onHide();
            return false;
        }
    } filter;
    filter.onHide = [&] { savedWhenHidden = collectionsFileMentions(QStringLiteral("Before the window")); };
    window.installEventFilter(&filter);
    delegate.applicationWillTerminate();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(savedWhenHidden, false);
    EXPECT_TRUE(collectionsFileMentions(QStringLiteral("Before the window")));

    // The delegate never keeps the model alive.
    window.close();
    model.reset();
    EXPECT_EQ(delegate.library(), nullptr);
    delegate.applicationWillTerminate();
}

} // namespace
} // namespace glimora
