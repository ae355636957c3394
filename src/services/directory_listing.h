#pragma once

#include "platform/file_identity.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace glimora {

// One visible entry of a folder with what the file system says of it.
struct DirectoryEntry {
    QString name;
    // Absent when the entry vanished or could not be examined.
    std::optional<FileIdentity> identity;
};

// Lists a folder the way both scanners need it: readdir, leaving out "." and
// ".." and every hidden name (a leading "."), entries sorted by their bytes
// so that scans report files in a stable order, and each entry's properties
// fetched together with the listing. The properties come from statx relative
// to the open folder without following links (the same fields as
// FileIdentity::of, through FileIdentity::at), which costs one path component
// per file instead of a walk of the whole path. The folder itself is opened
// without following a final link when `followLink` is false.
//
// Names that are not valid UTF-8 are left out and counted in `leftOut`:
// text cannot carry them losslessly, so two such names could read as one
// path, or as the path of another file, and anything done to that path
// would miss or hit the wrong file.
//
// nullopt, with `error` set to the system's text, when the folder cannot be
// opened or read.
std::optional<std::vector<DirectoryEntry>> listDirectory(const QString &folderPath, bool followLink,
                                                         QString *error = nullptr, qsizetype *leftOut = nullptr);

// Whether a file name's bytes are valid UTF-8 (names that are not are left
// out of listings, see listDirectory).
bool isValidUtf8Name(const char *name);

// One log line per scan for the names `listDirectory` left out under `root`;
// nothing when there were none.
void logLeftOutNames(qsizetype leftOut, const QString &root);

// Every name in a folder, hidden ones included ("." and ".." left out),
// sorted by their bytes; a final link is not followed. nullopt, with `error`
// set to the system's text, when the folder cannot be opened or read.
std::optional<QStringList> listEntryNames(const QString &folderPath, QString *error = nullptr);

// Folders that behave as single documents on the platform the captures come
// from ("Photos Library.photoslibrary", "Tool.app"): their names end in one of
// .app, .bundle, .framework, .plugin or .photoslibrary (any letter case).
// Only directories are packages; the caller checks that.
bool isPackageName(QStringView name);

// `folder` + "/" + `name`, without doubling the separator of the root folder.
QString childPath(const QString &folder, const QString &name);

} // namespace glimora
