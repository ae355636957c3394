/*
 * Finds the website of a capture by trying its sources in turn, the stored URL before the file's
 * own data.
 */
#include "library/capture_source_host.h"

#include "model/normalized_host.h"

namespace glimora {

std::optional<QString> fileSourceHost(const Capture &capture)
{
    if (capture.embedded) {
        const std::optional<QString> &hostname = capture.embedded->hostname;
        // Trimming serves only the test for blankness; the name is returned as it was embedded.
        if (hostname && !hostname->trimmed().isEmpty())
            return hostname;
        if (capture.embedded->pageURL)
            return normalizedHost(QString(capture.embedded->pageURL->encoded()));
    }
    if (capture.downloadedFrom)
        return normalizedHost(QString(capture.downloadedFrom->encoded()));
    return std::nullopt;
}

std::optional<QString> captureSourceHost(const Capture &capture, const QString &storedSourceURL)
{
    if (auto host = normalizedHost(storedSourceURL))
        return host;
    return fileSourceHost(capture);
}

} // namespace glimora
