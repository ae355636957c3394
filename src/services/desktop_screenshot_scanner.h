#pragma once

#include "foundation/clock.h"
#include "model/capture.h"
#include "platform/file_identity.h"
#include "services/capture_file_reader.h"
#include "services/desktop_scan_result.h"
#include "services/scan_error.h"
#include "services/serial_executor.h"
#include "services/screenshot_evidence.h"

#include <QFuture>
#include <QHash>
#include <QPromise>
#include <memory>
#include <optional>

namespace glimora {

// Lists the screenshots at the top of the Desktop folder, where they are:
// regular PNG, JPEG and PDF files (not hidden, not packages, not inside
// sub-folders, links not followed) with screenshot evidence. Each becomes a
// capture with source `desktop`.
//
// An actor like LibraryScanner: its own one-thread executor, a future per
// scan that ends with the result, a ScanError, or cancelled without a result.
// A screenshot's capture is reused while its inode, size, modification date
// and status-change time stay exactly the same; files without evidence are not remembered and are
// examined again on every scan.
class DesktopScreenshotScanner {
public:
    struct Cached {
        Date modifiedAt;
        qint64 fileSize = 0;
        quint64 inode = 0;
        Date changedAt;
        Capture capture;
    };

    explicit DesktopScreenshotScanner(
        std::shared_ptr<const CaptureFileReader> reader = CaptureFileReader::standard(),
        const Clock &clock = Clock::system());
    ~DesktopScreenshotScanner();
    DesktopScreenshotScanner(const DesktopScreenshotScanner &) = delete;
    DesktopScreenshotScanner &operator=(const DesktopScreenshotScanner &) = delete;

    QFuture<DesktopScanResult> scanDesktop(const QUrl &folder);
    // Forgets every remembered screenshot and the folder they came from, so
    // that the next scan reads every file again. Runs after the scans queued
    // before it.
    QFuture<void> clearCache();

private:
    DesktopScanResult scanOnExecutor(QPromise<DesktopScanResult> &promise, const QUrl &folder);
    std::optional<Capture> desktopCapture(const QString &path, const QString &filename, const FileIdentity &values);

    std::shared_ptr<const CaptureFileReader> reader_;
    const Clock &clock_;

    // Touched only on the executor.
    QHash<QString, Cached> cache;
    std::optional<QUrl> cachedFolder;

    // Last member: destroyed first, so it waits for queued work while the
    // state above still exists.
    SerialExecutor executor_{QStringLiteral("DesktopScreenshotScanner")};
};

} // namespace glimora
