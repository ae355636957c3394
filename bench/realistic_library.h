#pragma once

// The libraries the scan and relaunch benchmarks run over, and the plain
// directory walk their figures are measured against.

#include "foundation/user_defaults.h"
#include "model/capture.h"
#include "model/capture_file_inspection.h"
#include "services/first_run_state.h"
#include "services/folder_access_service.h"
#include "services/metadata_store.h"
#include "support/embedded_metadata_fixture.h"
#include "support/jpeg_fixture.h"
#include "support/pdf_fixture.h"
#include "support/png_fixture.h"
#include "support/xattr_fixture.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QVariantList>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora::bench {

// What a plain program does to learn the same tree: readdir and stat every
// entry (relative to the open folder), descending into folders; `onFile`
// sees each regular file's folder and name.
template <typename OnFile> inline qint64 walkTree(int directoryFd, const OnFile &onFile)
{
    qint64 files = 0;
    DIR *directory = ::fdopendir(directoryFd);
    if (!directory)
        return 0;
    while (const dirent *entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            const int child = ::openat(::dirfd(directory), entry->d_name, O_RDONLY | O_DIRECTORY);
            if (child >= 0)
                files += walkTree(child, onFile);
        } else if (S_ISREG(status.st_mode)) {
            onFile(::dirfd(directory), entry->d_name);
            ++files;
        }
    }
    ::closedir(directory);
    return files;
}

inline qint64 plainWalk(int directoryFd)
{
    return walkTree(directoryFd, [](int, const char *) {});
}

constexpr int realisticProjects = 300;

// Writes `count` captures into `root`: one in 50 loose, the rest spread over
// `projects` projects (some in a sub-folder); six in ten PNG, three JPEG, one
// PDF; every third with embedded metadata and a download source attribute.
// With `downloadHosts`, the others carry a download source attribute too,
// from that many websites in turn, so that Sources has as many groups.
inline void writeRealisticLibrary(const QString &root, int count, int downloadHosts = 0,
                                  int projects = realisticProjects)
{
    const QByteArray metadata = test::embeddedMetadataJson(390, 844);
    test::PngFixture taggedPng(1440, 900);
    taggedPng.beforeImage = {test::PngChunk::tEXt("glimora.metadata", metadata)};
    test::JpegFixture taggedJpeg(1280, 800);
    taggedJpeg.segments = {test::JpegSegment::app1Exif(metadata, 1)};
    const QByteArray kinds[2][3] = {
        {test::PngFixture(1440, 900).bytes(), test::JpegFixture(1280, 800).bytes(),
         test::PdfFixture::singlePage("612", "792", 0).bytes()},
        {taggedPng.bytes(), taggedJpeg.bytes(), test::PdfFixture::singlePage("612", "792", 0).bytes()},
    };
    const char *const extensions[] = {"png", "jpg", "pdf"};
    const bool attributes = test::userAttributesSupported(root);
    for (int i = 0; i < count; ++i) {
        const int format = i % 10 < 6 ? 0 : i % 10 < 9 ? 1 : 2;
        const bool tagged = i % 3 == 0;
        QString folder = root;
        if (i % 50 != 49) {
            folder = QDir(root).filePath(QStringLiteral("Client project %1").arg(i % projects));
            if (i % 7 == 0)
                folder += QStringLiteral("/Drafts");
        }
        const QString path = QDir(folder).filePath(
            QStringLiteral("Screenshot 2024-05-01 at 10.%1.%2.%3").arg(i / 60 % 60).arg(i).arg(QLatin1String(extensions[format])));
        if (!test::writeFile(path, kinds[tagged][format]))
            std::abort();
        if (tagged && attributes)
            test::setMetadataAttribute(path, QStringLiteral("kMDItemWhereFroms"),
                                       QVariantList{QStringLiteral("https://example.com/shots/%1").arg(i)});
        else if (downloadHosts > 0 && attributes)
            test::setMetadataAttribute(
                path, QStringLiteral("kMDItemWhereFroms"),
                QVariantList{QStringLiteral("https://site%1.example.net/shots/%2").arg(i % downloadHosts).arg(i)});
    }
}

// A realistic library of `count` captures below the system's temporary
// folder, written on the first run only and reused by later runs and other
// benchmarks (a marker file beside it says it is complete): writing 50,000
// captures takes minutes.
inline QString cachedRealisticLibrary(const QString &name, int count, int downloadHosts = 0,
                                      int projects = realisticProjects)
{
    const QString base = QDir(QDir::tempPath()).filePath(QStringLiteral("glimora-bench-cache/") + name);
    const QString root = QDir(base).filePath(QStringLiteral("Glimora"));
    const QString marker = QDir(base).filePath(QStringLiteral("complete"));
    if (QFile::exists(marker))
        return root;
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    std::printf("writing a library of %d captures into %s (once)\n", count, qPrintable(root));
    std::fflush(stdout);
    writeRealisticLibrary(root, count, downloadHosts, projects);
    QFile done(marker);
    if (!done.open(QIODevice::WriteOnly))
        std::abort();
    return root;
}

// Gives three in five of `captures` the records of a library in use, as
// one change: one to three tags from a vocabulary of 40, notes on every
// fourth of them and a favourite in every seventh.
inline void recordUserMetadata(MetadataStore &metadata, const QList<Capture> &captures)
{
    static const char *const vocabulary[] = {
        "client",   "invoice", "layout",  "bug",      "design",  "mobile",   "desktop", "login",
        "checkout", "chart",   "error",   "settings", "draft",   "final",    "receipt", "travel",
        "recipe",   "meeting", "slides",  "map",      "ticket",  "booking",  "profile", "dashboard",
        "email",    "chat",    "social",  "article",  "video",   "music",    "photo",   "code",
        "terminal", "docs",    "pricing", "landing",  "onboard", "feedback", "legal",   "archive",
    };
    constexpr int words = int(std::size(vocabulary));
    metadata.performBatch([&] {
        for (qsizetype i = 0; i < captures.size(); ++i) {
            if (i % 5 >= 3)
                continue;
            const QString &id = captures.at(i).id;
            for (qsizetype tag = 0; tag <= i % 3; ++tag)
                metadata.addTag(QString::fromLatin1(vocabulary[(i / 5 + tag * 7) % words]), id);
            if (i % 4 == 0)
                metadata.setText(MetadataStore::TextField::notes,
                                 QStringLiteral("Sent to the client on the %1th; ask about the %2 before the next round.")
                                     .arg(i % 28 + 1)
                                     .arg(QLatin1String(vocabulary[i % words])),
                                 id);
            if (i % 7 == 0)
                metadata.setFavorite(true, id);
        }
    });
}

// Preferences of a user who set the library at `root` up in an earlier run,
// so that a launch opens it without onboarding.
inline void rememberSetUpLibrary(UserDefaults &defaults, const QString &root)
{
    FolderAccessService::library(defaults).saveBookmark(root);
    defaults.setBool(QString::fromLatin1(FirstRunState::productOnboardingSeenKey), true);
    defaults.setBool(QString::fromLatin1(FirstRunState::folderSetupCompletedKey), true);
}

inline qint64 walkFolder(const QString &root)
{
    return plainWalk(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY));
}

} // namespace glimora::bench
