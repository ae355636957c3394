/*
 * Builds the three views of the Desktop section from general ones: an introduction, a reconnect
 * message and an empty message. Each constructor only supplies texts and button actions, and the
 * actions call straight into the library. They hold it by reference, so the library must outlive
 * the views as well as any function handed out by disconnectDesktopAction.
 */
#include "ui/browser/desktop_views.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"

namespace glimora {

// The returned function may be kept and called later; nothing is disconnected until then.
std::function<void()> disconnectDesktopAction(LibraryViewModel &library)
{
    return [&library] { library.disconnectDesktop(); };
}

namespace {

// The texts are looked up anew on each call, which is why this is a function and not a stored
// constant.
OverviewIntroView::Texts desktopIntroTexts()
{
    return {localize(QStringLiteral("DESKTOP SCREENSHOTS")),
            localize(QStringLiteral("Organise your Desktop screenshots")),
            localize(QStringLiteral("Connect your Desktop and Glimora Pro will find screenshots created by macOS without "
                                    "moving or changing them.")),
            {{PhosphorIcon::magnifyingGlass, localize(QStringLiteral("Found for you")),
              localize(QStringLiteral("Glimora Pro finds them, whatever they are named."))},
             {PhosphorIcon::squaresFour, localize(QStringLiteral("Organised")),
              localize(QStringLiteral("Tag them, add notes and group them in Collections."))},
             {PhosphorIcon::arrowsLeftRight, localize(QStringLiteral("Yours to move")),
              localize(QStringLiteral("Move them into projects when you are ready."))}},
            localize(QStringLiteral("Connect Desktop"))};
}

} // namespace

DesktopScreenshotsIntroView::DesktopScreenshotsIntroView(LibraryViewModel &library, QWidget *parent)
    : OverviewIntroView(OverviewIntroArtwork::Style::desktop, desktopIntroTexts().eyebrow, QString(), QString(),
                        desktopIntroTexts().cards, PhosphorIcon::desktopTower, QString(),
                        [&library] { library.chooseDesktopFolder(); }, parent)
{
    // Hands over the function itself, not its result, so the texts can be built again later. The
    // title, message and button text given to the base class above are empty strings.
    followLanguage(desktopIntroTexts);
}

// The reason is shown as passed, without localize, so the caller provides the finished text. With
// a path the view has three lines, without one it has two.
DesktopReconnectView::DesktopReconnectView(LibraryViewModel &library, const std::optional<QString> &path,
                                           const QString &reason, QWidget *parent)
    : ContentUnavailableView(QStringLiteral("exclamationmark.triangle"),
                             localize(QStringLiteral("Desktop folder unavailable")), parent)
{
    addDescriptionLine(reason);
    if (path)
        addDescriptionLine(*path, LineStyle::monospacedCallout, true);
    addDescriptionLine(localize(QStringLiteral("Your screenshots are untouched. Glimora Pro has not moved or changed anything.")),
                       LineStyle::callout);
    // Buttons appear in call order, so Disconnect stands left of Reconnect. Only the second call
    // passes true, which keeps Return from disconnecting.
    addAction(localize(QStringLiteral("Disconnect Desktop")), disconnectDesktopAction(library));
    addAction(localize(QStringLiteral("Reconnect Desktop")), [&library] { library.chooseDesktopFolder(); }, true);
}

DesktopEmptyView::DesktopEmptyView(LibraryViewModel &library, QWidget *parent)
    : ContentUnavailableView(QStringLiteral("desktopcomputer"), localize(QStringLiteral("No Desktop screenshots yet")),
                             parent)
{
    addDescriptionLine(localize(QStringLiteral("Screenshots created on your Mac will appear here when Glimora Pro finds them.")));
    // The only button is also the default, so Return starts the sync as a click does.
    addAction(localize(QStringLiteral("Sync Now")), [&library] { library.syncDesktop(true, false); }, true);
}

} // namespace glimora
