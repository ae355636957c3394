#pragma once

#include <QString>

namespace glimora::Trash {

// Where an item went, or why it did not.
struct Result {
    bool succeeded = false;
    QString pathInTrash; // "…/Trash/files/<name>" on success
    QString error;       // a description on failure
};

// Moves the file or folder at `path` to the desktop Trash (the freedesktop
// layout, with its ".trashinfo" record): the entry named `path`'s last
// component in the folder `path` leads to (see moveEntryToTrash).
Result moveToTrash(const QString &path);

// Moves the entry `name` of the open folder `folderFd` to the desktop Trash,
// recording `originalPath` (where the user knows it) as where it came from.
// The entry is moved by the folder's descriptor, so a path that leads
// elsewhere meanwhile (a folder swapped for a link) changes nothing there.
//
// On the home Trash's file system the item is renamed into
// "$XDG_DATA_HOME/Trash/files" (folders made first) without replacing
// anything, its record written first. An item on another file system goes
// through QFile::moveToTrash (the volume's own trash folder), and only if
// `originalPath` still leads to this very entry; QFile::moveToTrash can move
// the item into the current folder and report success when the XDG data
// folder is missing, so that folder is created first and only an absolute
// ".../Trash/files/..." result counts, anything else being moved back.
// Nothing is ever deleted in place of trashing.
Result moveEntryToTrash(int folderFd, const QString &name, const QString &originalPath);

} // namespace glimora::Trash
