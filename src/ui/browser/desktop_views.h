#pragma once

#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/overview_intro_view.h"

#include <QString>
#include <functional>
#include <optional>

namespace glimora {

class LibraryViewModel;

// The one way to disconnect the Desktop source, shared by the reconnect
// view, the sidebar and the settings: no confirmation, no input.
std::function<void()> disconnectDesktopAction(LibraryViewModel &library);

// The Desktop section while no Desktop folder is connected: what connecting
// does, and the button that connects.
class DesktopScreenshotsIntroView : public OverviewIntroView {
    Q_OBJECT
public:
    explicit DesktopScreenshotsIntroView(LibraryViewModel &library, QWidget *parent = nullptr);
};

// The Desktop section when the connected folder can no longer be read: the
// reason (and the path, when known) verbatim, with Reconnect as the default
// action and Disconnect beside it.
class DesktopReconnectView : public ContentUnavailableView {
    Q_OBJECT
public:
    DesktopReconnectView(LibraryViewModel &library, const std::optional<QString> &path, const QString &reason,
                         QWidget *parent = nullptr);
};

// The connected Desktop section while no screenshot was found: "Sync Now"
// (manual, not announced) is the default action.
class DesktopEmptyView : public ContentUnavailableView {
    Q_OBJECT
public:
    explicit DesktopEmptyView(LibraryViewModel &library, QWidget *parent = nullptr);
};

} // namespace glimora
