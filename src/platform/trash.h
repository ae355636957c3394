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
// layout, with its ".trashinfo" record), through QFile::moveToTrash.
//
// QFile::moveToTrash can move the item into the current folder and still
// report success when the XDG data folder does not exist, so that folder is
// created first and only an absolute ".../Trash/files/..." result counts.
// Should the item have landed anywhere else it is moved back. Nothing is
// ever deleted in place of trashing.
Result moveToTrash(const QString &path);

} // namespace glimora::Trash
