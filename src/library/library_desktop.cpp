// The Desktop screenshot source: connecting the Desktop folder, ending its
// access and synchronising it.

#include "library/library_view_model.h"

namespace glimora {

void LibraryViewModel::connectDesktop(const QUrl &url)
{
    stopDesktopAccess();
    // No sandbox: access always starts, and the field notes which folder.
    desktopScopedURL_ = url;
    setDesktopConnection(DesktopConnection::connected(url));
    setDesktopCaptures({});
    setDesktopLastScanDate(std::nullopt);
    didAttemptDesktopRestore_ = true;
    syncDesktop(/*manual=*/true, /*announce=*/false);
}

void LibraryViewModel::stopDesktopAccess()
{
    // The synchronisation's field keeps its cancelled handle; the loop's is cleared.
    desktopScanTask_.cancel();
    desktopAutoSyncTask_.cancel();
    desktopAutoSyncTask_ = TaskHandle();
    desktopScopedURL_.reset();
}

void LibraryViewModel::syncDesktop(bool manual, bool announce)
{
    Q_UNUSED(manual);
    Q_UNUSED(announce);
    // Synchronising arrives with the Desktop work; a connected folder lists
    // nothing until then.
}

} // namespace glimora
