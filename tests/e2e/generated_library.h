#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace glimora::e2e {

// A library folder as a user has it after some weeks with the browser
// extension, written as real files into the private HOME: PNG and JPEG
// captures with the page metadata the extension embeds, PDFs with the
// download address browsers record, two projects, a byte-identical copy,
// and a Desktop folder with one screenshot and one ordinary picture.
class GeneratedLibrary {
public:
    // Writes everything below `home`.
    explicit GeneratedLibrary(const QString &home);

    QString root() const { return root_; }
    QUrl rootURL() const { return QUrl::fromLocalFile(root_); }
    QString desktop() const { return desktop_; }
    QUrl desktopURL() const { return QUrl::fromLocalFile(desktop_); }
    // The path of a file inside the library ("Travel/hotel_map.png").
    QString path(const QString &relative) const;

    // Whether the file system took the download addresses of the PDFs.
    bool hasOriginAttributes() const { return hasOriginAttributes_; }

    // Every capture of the library folder, and those of each project.
    static constexpr int captureCount = 9;
    static constexpr int travelCount = 2;
    static constexpr int workCount = 1;

    // A PNG with real pixels and, when `pageUrl` is given, the extension's
    // metadata before the image data.
    static QByteArray png(QSize size, const QColor &colour, const QByteArray &pageUrl = {},
                          const QByteArray &hostname = {});
    // A JPEG encoded by Qt with the extension's metadata in an Exif segment.
    static QByteArray jpeg(QSize size, const QColor &colour, const QByteArray &pageUrl, const QByteArray &hostname);

private:
    // A one-page PDF `width` points wide; different widths, different bytes.
    bool writePdf(const QString &relative, const QByteArray &width, const QByteArray &origin);

    QString root_;
    QString desktop_;
    bool hasOriginAttributes_ = true;
};

} // namespace glimora::e2e
