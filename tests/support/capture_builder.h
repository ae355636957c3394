#pragma once

#include "model/capture.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace glimora::test {

// A capture held only in memory, for tests of the list operations: no file
// stands behind it. The id is "<root>/<project>/<filename>" (or without the
// project), so ids under a test's own temporary root never meet another
// test's metadata.
class CaptureBuilder {
public:
    CaptureBuilder(const QString &root, const QString &filename)
        : root_(root)
    {
        capture_.filename = filename;
        place();
    }

    CaptureBuilder &inProject(const QString &name)
    {
        capture_.projectName = name;
        place();
        return *this;
    }
    // A Desktop screenshot: Desktop source, no project.
    CaptureBuilder &onDesktop()
    {
        capture_.source = CaptureSource::desktop;
        capture_.projectName.reset();
        place();
        return *this;
    }
    CaptureBuilder &created(Date date)
    {
        capture_.createdAt = date;
        return *this;
    }
    // The time the browser extension embedded.
    CaptureBuilder &capturedAt(Date date)
    {
        embedded().capturedAt = date;
        return *this;
    }
    CaptureBuilder &size(qint64 bytes)
    {
        capture_.fileSize = bytes;
        return *this;
    }
    CaptureBuilder &pixels(int width, int height)
    {
        capture_.pixelWidth = width;
        capture_.pixelHeight = height;
        return *this;
    }
    CaptureBuilder &format(CaptureFormat format)
    {
        capture_.format = format;
        return *this;
    }
    CaptureBuilder &inferredKind(CaptureKind kind)
    {
        capture_.inferredKind = kind;
        return *this;
    }
    CaptureBuilder &downloadedFrom(const QString &url)
    {
        capture_.downloadedFrom = WebAddress(QUrl(url));
        return *this;
    }
    CaptureBuilder &embeddedHost(const QString &host)
    {
        embedded().hostname = host;
        return *this;
    }
    CaptureBuilder &embeddedPage(const QString &url)
    {
        embedded().pageURL = WebAddress(QUrl(url));
        return *this;
    }

    Capture build() const { return capture_; }
    operator Capture() const { return capture_; }

private:
    void place()
    {
        QString folder = root_;
        if (capture_.source == CaptureSource::desktop)
            folder = QDir(root_).filePath(QStringLiteral("Desktop"));
        else if (capture_.projectName)
            folder = QDir(root_).filePath(*capture_.projectName);
        capture_.id = Capture::standardizedPath(QDir(folder).filePath(capture_.filename));
    }
    EmbeddedCaptureMetadata &embedded()
    {
        if (!capture_.embedded)
            capture_.embedded = EmbeddedCaptureMetadata();
        return capture_.embedded.edit();
    }

    QString root_;
    Capture capture_;
};

// The file names of a list, in its order.
inline QStringList namesOf(const QList<Capture> &captures)
{
    QStringList names;
    for (const Capture &capture : captures)
        names.append(capture.filename);
    return names;
}

} // namespace glimora::test
