#include "services/thumbnail_disk_cache.h"

#include "services/file_digest.h"
#include "services/thumbnail_renderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <cstdio>

namespace glimora {

ThumbnailDiskCache::ThumbnailDiskCache(std::optional<QString> folder)
    : folder_(std::move(folder))
{
    if (folder_ && folder_->isEmpty())
        folder_.reset();
    if (folder_)
        QDir().mkpath(*folder_);
}

QString ThumbnailDiskCache::fileName(const QString &key)
{
    return sha256Hex(key.toUtf8());
}

std::optional<QString> ThumbnailDiskCache::fileFor(const QString &key) const
{
    if (!folder_)
        return std::nullopt;
    return *folder_ + QLatin1Char('/') + fileName(key);
}

QImage ThumbnailDiskCache::load(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    // The files have no extension: the format comes from the content.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image;
    if (!reader.read(&image))
        return {};
    return ThumbnailRenderer::normalized(std::move(image));
}

bool ThumbnailDiskCache::write(const QString &path, const QImage &image)
{
    if (image.isNull())
        return false;
    const bool opaque = !image.hasAlphaChannel();
    // A temporary file renamed over the copy, so a reader never sees half a
    // thumbnail. No sync per file: a copy that a crash damaged only decodes
    // as null and is rendered again.
    const QFileInfo target(path);
    const QString temporaryPath = target.absolutePath() + QStringLiteral("/.") + target.fileName()
        + QStringLiteral(".writing-") + QString::number(QRandomGenerator::global()->generate64(), 36);
    QFile file(temporaryPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    QImageWriter writer(&file, opaque ? QByteArrayLiteral("jpeg") : QByteArrayLiteral("png"));
    // JPEG quality 0.85; the PNG writer reads this as its compression effort,
    // so it only gets it for JPEG.
    if (opaque)
        writer.setQuality(85);
    const bool written = writer.write(image) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError
        || ::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporaryPath);
        return false;
    }
    return true;
}

void ThumbnailDiskCache::clear() const
{
    if (!folder_)
        return;
    QDir(*folder_).removeRecursively();
    QDir().mkpath(*folder_);
}

} // namespace glimora
