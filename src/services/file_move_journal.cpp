#include "services/file_move_journal.h"

#include "foundation/app_paths.h"
#include "foundation/atomic_file.h"
#include "foundation/json.h"
#include "foundation/log.h"
#include "platform/file_identity.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace glimora {

namespace {

constexpr qint64 pageVersion = 1;
const QString pageSuffix = QStringLiteral(".json");

Json encodePage(const QList<FileMoveJournal::Entry> &entries, const QString &libraryFolder)
{
    Json moves = Json::array();
    for (const FileMoveJournal::Entry &entry : entries) {
        moves.push_back(Json{{"path", json::toStd(entry.path)},
                             {"fileID", entry.fileID},
                             {"fileSize", entry.fileSize}});
    }
    return Json{{"version", pageVersion}, {"libraryFolder", json::toStd(libraryFolder)}, {"moves", moves}};
}

FileMoveJournal::Page decodePage(const QString &file, const QByteArray &bytes)
{
    const Json root = json::parse(bytes);
    json::requireObject(root, {});
    if (json::decode<qint64>(root, "version") != pageVersion)
        throw DecodingError::dataCorrupted(QStringLiteral("Unknown journal version."));
    FileMoveJournal::Page page;
    page.file = file;
    page.libraryFolder = json::decode<QString>(root, "libraryFolder");
    const Json &moves = json::requireArray(root.at("moves"), QStringLiteral("moves"));
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const QString path = QStringLiteral("moves[%1]").arg(index);
        const Json &move = json::requireObject(moves[index], path);
        page.entries.append({json::decode<QString>(move, "path", path), json::decode<quint64>(move, "fileID", path),
                             json::decode<qint64>(move, "fileSize", path)});
    }
    return page;
}

} // namespace

QString FileMoveJournal::defaultFolder()
{
    return AppPaths::applicationSupportFolder() + QStringLiteral("/move-journal");
}

void FileMoveJournal::record(const QList<Capture> &captures, const QString &libraryFolder) const
{
    if (folder_.isEmpty() || captures.isEmpty())
        return;
    QList<Entry> entries;
    entries.reserve(captures.size());
    for (const Capture &capture : captures) {
        if (const std::optional<FileIdentity> identity = FileIdentity::of(capture.id))
            entries.append({capture.id, identity->inode, identity->size});
    }
    // Named by the time it was written, so that the names sort oldest first.
    const QString name = QStringLiteral("%1-%2")
                             .arg(QDateTime::currentMSecsSinceEpoch(), 16, 10, QLatin1Char('0'))
                             .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QString error;
    if (!AtomicFile::write(QDir(folder_).filePath(name + pageSuffix),
                           json::encodeCompact(encodePage(entries, Capture::standardizedPath(libraryFolder))), &error))
        qCCritical(Log::metadata).noquote() << QStringLiteral("Could not note the files about to move: %1").arg(error);
}

QList<FileMoveJournal::Page> FileMoveJournal::pages() const
{
    QList<Page> pages;
    if (folder_.isEmpty())
        return pages;
    const QDir folder(folder_);
    for (const QString &name : folder.entryList({QStringLiteral("*") + pageSuffix}, QDir::Files, QDir::Name)) {
        const QString file = folder.filePath(name);
        QFile input(file);
        try {
            if (!input.open(QIODevice::ReadOnly))
                throw DecodingError(input.errorString());
            pages.append(decodePage(file, input.readAll()));
        } catch (const std::exception &error) {
            qCCritical(Log::metadata).noquote()
                << QStringLiteral("A note of files about to move could not be read and is dropped: %1: %2")
                       .arg(file, QString::fromUtf8(error.what()));
            QFile::remove(file);
        }
    }
    return pages;
}

void FileMoveJournal::remove(const QList<Page> &pages) const
{
    for (const Page &page : pages)
        QFile::remove(page.file);
    if (folder_.isEmpty())
        return;
    // Only old ones: a page of a work starting now may be being written.
    const QDir folder(folder_);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo &leftover :
         folder.entryInfoList({QStringLiteral(".*.saving-*")}, QDir::Files | QDir::Hidden)) {
        if (leftover.lastModified() < before)
            QFile::remove(leftover.filePath());
    }
}

} // namespace glimora
