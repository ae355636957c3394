#pragma once

#include "foundation/date.h"
#include "model/capture_format.h"
#include "model/capture_kind.h"
#include "model/capture_source.h"
#include "model/embedded_capture_metadata.h"
#include "model/shared_optional.h"
#include "model/web_address.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace glimora {

// One capture file as the scanners found it. Lives only in memory and is
// rebuilt on every scan; `id`, the cleaned absolute path, is what everything
// else (metadata, collections, selection, drags) refers to it by.
struct Capture {
    QString id;
    QString filename;
    // The small members side by side, so that no padding falls between them:
    // libraries of tens of thousands hold several lists of captures.
    CaptureFormat format = CaptureFormat::png;
    CaptureSource source = CaptureSource::glimoraFolder;
    std::optional<CaptureKind> inferredKind;
    std::optional<int> pageCount;
    qint64 fileSize = 0;
    Date createdAt;
    Date modifiedAt;
    std::optional<QString> projectName;
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    std::optional<WebAddress> downloadedFrom;
    std::optional<quint64> fileID;
    // The file's status-change time (ctime): every write moves it, even one
    // that restores the size and modification time, so renditions of the
    // file are keyed on it too. Absent where no scanner read it.
    std::optional<Date> changedAt;
    // Shared between copies of the capture: every list carries it.
    SharedOptional<EmbeddedCaptureMetadata> embedded;

    // The identity of the file at `path`: the absolute path with "." and ".."
    // segments and doubled separators removed. Symbolic links are not
    // resolved, so a link and its target are different captures.
    static QString standardizedPath(const QString &path);
    // The file URL of standardizedPath(path).
    static QUrl standardizedURL(const QString &path);

    // The file's URL, made from `id` when asked: a stored copy would cost
    // every capture of a large library a second parsed form of its path.
    QUrl url() const { return QUrl::fromLocalFile(id); }

    // "1440 × 900 px" (or "… pt" for PDFs) when both sizes are known.
    std::optional<QString> dimensionsText() const;

    // All sixteen fields: a changed file keeps its id but compares unequal.
    friend bool operator==(const Capture &, const Capture &) = default;
};

size_t qHash(const Capture &capture, size_t seed = 0);

// The set of the captures' ids.
QSet<QString> captureIDs(const QList<Capture> &captures);

} // namespace glimora

template <> struct std::hash<glimora::Capture> {
    size_t operator()(const glimora::Capture &capture) const noexcept { return glimora::qHash(capture); }
};
