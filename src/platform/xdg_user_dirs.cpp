/*
 * Looks up a user folder in the "user-dirs.dirs" file and falls back to a fixed name in the home
 * folder. downloadFolder() and desktopFolder() supply the key, fallback and file path; folder()
 * scans the lines and valueOf() parses each one. The file is read anew on every call, so a later
 * edit is picked up.
 */
#include "platform/xdg_user_dirs.h"

#include "foundation/app_paths.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace glimora::XdgUserDirs {

namespace {

// One line of the file: KEY="$HOME/relative" or KEY="/absolute", with
// backslash escapes inside the quotes. Other forms are not for us.
std::optional<QString> valueOf(const QString &line, const QString &key, const QString &home)
{
    QString text = line.trimmed();
    if (!text.startsWith(key))
        return std::nullopt;
    // The key is matched as a prefix, so the "=" must follow it, with only blanks between; this
    // turns down longer names such as "XDG_DOWNLOAD_DIR_OLD".
    text = text.mid(key.size()).trimmed();
    if (!text.startsWith(QLatin1Char('=')))
        return std::nullopt;
    text = text.mid(1).trimmed();
    if (!text.startsWith(QLatin1Char('"')))
        return std::nullopt;
    text = text.mid(1);

    QString prefix;
    if (text.startsWith(QLatin1String("$HOME"))) {
        // Five is the length of "$HOME". The slash stays in the rest, so with the home "/home/u",
        // "$HOME/Files" gives "/home/u/Files", and a bare "$HOME" gives the home folder itself.
        const QString rest = text.mid(5);
        if (!rest.startsWith(QLatin1Char('/')) && !rest.startsWith(QLatin1Char('"')))
            return std::nullopt; // "$HOMEWORK/…" is not the home folder
        prefix = home;
        text = rest;
    } else if (!text.startsWith(QLatin1Char('/'))) {
        return std::nullopt; // relative paths are not allowed
    }

    QString value;
    bool closed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            closed = true;
            break;
        }
        // A backslash makes the next character literal, so an escaped quote does not end the
        // value.
        if (c == QLatin1Char('\\') && i + 1 < text.size())
            value.append(text.at(++i));
        else
            value.append(c);
    }
    if (!closed)
        return std::nullopt;
    return QDir::cleanPath(prefix + value);
}

QString userDirsFile(const QString &home)
{
    // A relative XDG_CONFIG_HOME is ignored like an unset one, since it would depend on the
    // current folder.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = home + QStringLiteral("/.config");
    return config + QStringLiteral("/user-dirs.dirs");
}

} // namespace

QString folder(const QString &key, const QString &fallbackName, const QString &home, const QString &userDirsFile)
{
    // Stays empty when the file can't be opened or no line parses. A malformed later line does not
    // undo an earlier good one.
    std::optional<QString> found;
    QFile file(userDirsFile);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString contents = QString::fromUtf8(file.readAll());
        for (const QString &line : contents.split(QLatin1Char('\n'))) {
            if (line.trimmed().startsWith(QLatin1Char('#')))
                continue;
            // The last assignment wins, as when the file is sourced by a shell.
            if (const auto value = valueOf(line, key, home))
                found = value;
        }
    }
    return found ? *found : QDir::cleanPath(home + QLatin1Char('/') + fallbackName);
}

QString downloadFolder()
{
    const QString home = AppPaths::homeFolder();
    return folder(QStringLiteral("XDG_DOWNLOAD_DIR"), QStringLiteral("Downloads"), home, userDirsFile(home));
}

QString desktopFolder()
{
    const QString home = AppPaths::homeFolder();
    return folder(QStringLiteral("XDG_DESKTOP_DIR"), QStringLiteral("Desktop"), home, userDirsFile(home));
}

} // namespace glimora::XdgUserDirs
