/*
 * Checks how FolderAccessService remembers a chosen folder in UserDefaults and finds it again, and
 * how FirstRunState keeps its two flags there. saveBookmark stores a path and a bookmark under
 * keys that differ between the library and the Desktop; restore reads them and answers restored,
 * none, or unavailable with a reason. The tests hold the same store as the service, so they can
 * see which keys a call rewrote, kept or dropped.
 */
#include "foundation/app_paths.h"
#include "foundation/user_defaults.h"
#include "platform/folder_bookmark.h"
#include "services/first_run_state.h"
#include "services/folder_access_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace glimora;
using Result = FolderAccessService::RestoreResult;

namespace {

class FolderAccessTest : public ::testing::Test {
protected:
    QString defaultsFile() const { return temp_.filePath("defaults.json"); }
    QString folder(const QString &name) const { return temp_.filePath(name); }

    QTemporaryDir temp_;
    UserDefaults defaults_{QString()};
};

} // namespace

TEST_F(FolderAccessTest, RestoresAfterARestart)
{
    const QString library = folder("Glimora");
    ASSERT_TRUE(QDir().mkpath(library));
    {
        // The inner scope ends the first store before the file is opened again, so the second one
        // sees only what reached the disk.
        UserDefaults stored(defaultsFile());
        FolderAccessService::library(stored).saveBookmark(library);
        EXPECT_EQ(stored.string("GlimoraFolderPath"), library);
        EXPECT_TRUE(stored.data("GlimoraFolderBookmark").has_value());
    }
    UserDefaults reopened(defaultsFile());
    EXPECT_EQ(FolderAccessService::library(reopened).restore(), Result::restored(library));
    // The Desktop instance has keys of its own.
    EXPECT_EQ(FolderAccessService::desktop(reopened).restore(), Result::none());
}

TEST_F(FolderAccessTest, AFolderRenamedInPlaceIsFoundAndSavedUnderItsNewName)
{
    const QString original = folder("Screens");
    ASSERT_TRUE(QDir().mkpath(original));
    const auto service = FolderAccessService::desktop(defaults_);
    service.saveBookmark(original);
    const QString renamed = folder("Screens 2024");
    ASSERT_TRUE(QDir().rename(original, renamed));

    // Nothing exists at the stored path any more, so the new name has to come by way of the
    // bookmark. Restoring also rewrites both keys, as the next checks show.
    EXPECT_EQ(service.restore(), Result::restored(renamed));
    EXPECT_EQ(defaults_.string("GlimoraDesktopPath"), renamed);
    const auto bookmark = FolderBookmark::decode(defaults_.data("GlimoraDesktopBookmark").value_or(QByteArray()));
    ASSERT_TRUE(bookmark.has_value());
    EXPECT_EQ(bookmark->path, renamed);

    // Now current again: restored without another rewrite.
    EXPECT_EQ(service.restore(), Result::restored(renamed));
}

TEST_F(FolderAccessTest, AMissingFolderGivesTheMissingFolderReasonAndKeepsItsKeys)
{
    const QString library = folder("Glimora");
    ASSERT_TRUE(QDir().mkpath(library));
    const auto service = FolderAccessService::library(defaults_);
    service.saveBookmark(library);
    // A copy of the stored bytes, to show below that a failed restore leaves the bookmark
    // unchanged for a later try.
    const QByteArray bookmark = *defaults_.data("GlimoraFolderBookmark");

    ASSERT_TRUE(QDir(library).removeRecursively());
    const Result expected = Result::unavailable(library, FolderAccessService::missingFolderReason);
    EXPECT_EQ(service.restore(), expected);
    EXPECT_EQ(defaults_.string("GlimoraFolderPath"), library);
    EXPECT_EQ(defaults_.data("GlimoraFolderBookmark"), bookmark);

    // A file where the folder was counts as missing too.
    QFile file(library);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(service.restore(), expected);
}

TEST_F(FolderAccessTest, WhatIsStoredDecidesBetweenNoneAndThePermissionReason)
{
    // With no keys the answer is none. A path alone or an unreadable bookmark still shows that
    // something was stored, so the answer becomes unavailable with the permission reason, carrying
    // the stored path or, once that is removed, nullopt.
    const auto service = FolderAccessService::library(defaults_);
    EXPECT_EQ(service.restore(), Result::none());

    // A path but no bookmark.
    defaults_.setString("GlimoraFolderPath", "/srv/Glimora");
    EXPECT_EQ(service.restore(), Result::unavailable(QStringLiteral("/srv/Glimora"), FolderAccessService::folderPermissionReason));

    // A bookmark that cannot be resolved: the stored path, if any.
    defaults_.setData("GlimoraFolderBookmark", QByteArray("not a bookmark"));
    EXPECT_EQ(service.restore(), Result::unavailable(QStringLiteral("/srv/Glimora"), FolderAccessService::folderPermissionReason));
    defaults_.remove("GlimoraFolderPath");
    EXPECT_EQ(service.restore(), Result::unavailable(std::nullopt, FolderAccessService::folderPermissionReason));
    EXPECT_TRUE(defaults_.contains("GlimoraFolderBookmark"));
}

TEST_F(FolderAccessTest, AFailedBookmarkKeepsThePathAndDropsTheOldBookmark)
{
    const QString library = folder("Glimora");
    ASSERT_TRUE(QDir().mkpath(library));
    const auto service = FolderAccessService::library(defaults_);
    service.saveBookmark(library);
    ASSERT_TRUE(defaults_.contains("GlimoraFolderBookmark"));

    const QString gone = folder("Gone");
    // Gone was never created, so no bookmark can be made for it. The old one must go because it
    // still belongs to Glimora, and restore could otherwise open a folder other than the one the
    // path key names.
    service.saveBookmark(gone);
    EXPECT_EQ(defaults_.string("GlimoraFolderPath"), gone);
    EXPECT_FALSE(defaults_.contains("GlimoraFolderBookmark"));
    EXPECT_EQ(service.restore(), Result::unavailable(gone, FolderAccessService::folderPermissionReason));
}

TEST_F(FolderAccessTest, ReasonsAndDefaultFoldersAreAsShown)
{
    EXPECT_EQ(FolderAccessService::folderPermissionReason,
              QStringLiteral("Glimora Pro needs your permission to open this folder again. Choose it once and Glimora Pro will remember it."));
    EXPECT_EQ(FolderAccessService::missingFolderReason,
              QStringLiteral("The folder can’t be found. It may have been moved, renamed or deleted."));

    const QString home = AppPaths::homeFolder();
    EXPECT_EQ(FolderAccessService::defaultLibraryURL(), home + "/Downloads/Glimora");
    EXPECT_EQ(FolderAccessService::defaultDesktopURL(), home + "/Desktop");

    // The variable must name an existing scratch folder without this file: the checks above rely
    // on the fallback names, and the file is written here and removed at the end.
    const QString userDirs = qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs";
    QFile out(userDirs);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    out.close();
    // $HOME is expanded, and the library is a Glimora folder inside the download folder, while the
    // Desktop is used as it stands.
    EXPECT_EQ(FolderAccessService::defaultLibraryURL(), home + "/Téléchargements/Glimora");
    EXPECT_EQ(FolderAccessService::defaultDesktopURL(), home + "/Bureau");
    QFile::remove(userDirs);
}

TEST(FirstRunStateTest, MarksAnOlderInstallationWithALibraryAsOnboarded)
{
    struct Case {
        std::optional<bool> storedSeen;
        bool hasPath;
        std::optional<bool> seenAfter;
        std::optional<bool> setupAfter;
    };
    // An absent flag differs from a stored false. With a path and no stored flag both become true;
    // a stored false stays false and the setup flag stays absent. Without a path nothing is
    // written.
    const Case cases[] = {
        {std::nullopt, true, true, true},
        {false, true, false, std::nullopt},
        {true, true, true, std::nullopt},
        {std::nullopt, false, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        UserDefaults defaults{QString()};
        if (c.storedSeen)
            defaults.setBool("productOnboardingSeen", *c.storedSeen);
        FirstRunState(defaults).record(c.hasPath);
        // Asks contains first, so an absent key reads as nullopt and not as false.
        const auto read = [&](const char *key) -> std::optional<bool> {
            return defaults.contains(key) ? std::optional<bool>(defaults.boolValue(key)) : std::nullopt;
        };
        EXPECT_EQ(read("productOnboardingSeen"), c.seenAfter);
        EXPECT_EQ(read("folderSetupCompleted"), c.setupAfter);
    }
}

TEST(FirstRunStateTest, ReadsBothFlagsAsFalseWhenAbsent)
{
    UserDefaults defaults{QString()};
    // Made before the values are set and asked again after each change, so the getters must read
    // the store on every call and not keep a copy.
    const FirstRunState state(defaults);
    EXPECT_FALSE(state.productOnboardingSeen());
    EXPECT_FALSE(state.folderSetupCompleted());
    defaults.setBool("productOnboardingSeen", true);
    EXPECT_TRUE(state.productOnboardingSeen());
    EXPECT_FALSE(state.folderSetupCompleted());
    defaults.setBool("folderSetupCompleted", true);
    defaults.setBool("productOnboardingSeen", false);
    EXPECT_FALSE(state.productOnboardingSeen());
    EXPECT_TRUE(state.folderSetupCompleted());
}
