#pragma once

#include "foundation/user_defaults.h"

#include <QString>
#include <optional>

namespace glimora {

// Remembers one user-chosen folder across launches, as its path and a
// bookmark in the user defaults, and turns them back into a folder at the
// next launch, or into the reason that is no longer possible. Folders are
// cleaned absolute paths.
class FolderAccessService {
public:
    // The outcome of `restore`.
    struct RestoreResult {
        enum class Case {
            restored,    // `url`: the folder, which exists
            unavailable, // `path` (what to show) and `reason`
            none,        // nothing was ever set up
        };
        Case kind = Case::none;
        QString url;
        std::optional<QString> path;
        QString reason;

        static RestoreResult restored(QString url) { return {Case::restored, std::move(url), std::nullopt, {}}; }
        static RestoreResult unavailable(std::optional<QString> path, QString reason)
        {
            return {Case::unavailable, {}, std::move(path), std::move(reason)};
        }
        static RestoreResult none() { return {}; }

        friend bool operator==(const RestoreResult &, const RestoreResult &) = default;
    };

    // Shown as they are, in English.
    static const QString folderPermissionReason;
    static const QString missingFolderReason;

    FolderAccessService(UserDefaults &defaults, QString bookmarkKey, QString pathKey);
    // The two instances: "GlimoraFolderBookmark" / "GlimoraFolderPath" and
    // "GlimoraDesktopBookmark" / "GlimoraDesktopPath".
    static FolderAccessService library(UserDefaults &defaults = UserDefaults::standard());
    static FolderAccessService desktop(UserDefaults &defaults = UserDefaults::standard());

    UserDefaults &defaults() const { return *defaults_; }
    const QString &bookmarkKey() const { return bookmarkKey_; }
    const QString &pathKey() const { return pathKey_; }

    // Stores the folder's path, then its bookmark. A bookmark that cannot be
    // made is logged and its key removed; the path stays, so the next restore
    // asks for permission again. Never fails to the caller.
    void saveBookmark(const QString &folderURL) const;
    // Resolves what was saved. A folder given a new name in place is found
    // and saved again under that name. Nothing is ever removed here.
    RestoreResult restore() const;

    // "Glimora" inside the user's Downloads folder; nothing is created.
    static QString defaultLibraryURL();
    // The user's Desktop folder; nothing is created.
    static QString defaultDesktopURL();

private:
    // There is no sandbox here, so access needs no grant; the calls keep the
    // places where it is taken and given back.
    static bool startAccessing(const QString &) { return true; }
    static void stopAccessing(const QString &) {}

    UserDefaults *defaults_;
    QString bookmarkKey_;
    QString pathKey_;
};

} // namespace glimora
