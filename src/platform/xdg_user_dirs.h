#pragma once

#include <QString>

namespace glimora::XdgUserDirs {

// The user's Downloads and Desktop folders as the desktop names them in
// "user-dirs.dirs" (XDG_DOWNLOAD_DIR, XDG_DESKTOP_DIR), so a localised
// "Téléchargements" is found; "Downloads" / "Desktop" in the home folder
// when the file does not name one. Nothing is created.
//
// The home folder is the user's real one (AppPaths::homeFolder) and the
// file is read from $XDG_CONFIG_HOME, else from "<home>/.config".
QString downloadFolder();
QString desktopFolder();

// The same lookup with everything given: `key` is the variable's name
// ("XDG_DOWNLOAD_DIR"), `fallbackName` the folder used inside `home` when
// the file at `userDirsFile` does not set it.
QString folder(const QString &key, const QString &fallbackName, const QString &home, const QString &userDirsFile);

} // namespace glimora::XdgUserDirs
