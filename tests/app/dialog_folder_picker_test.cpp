// Where the folder chooser opens when the suggested folder is missing.
#include "app/dialog_folder_picker.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glimora {
namespace {

TEST(DialogFolderPicker, StartsAtTheNearestExistingFolderElseHome)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir base(temporary.path());
    ASSERT_TRUE(base.mkpath(QStringLiteral("Downloads")));
    const QString downloads = base.filePath(QStringLiteral("Downloads"));
    const QString home = QDir::homePath();
    const struct {
        QUrl suggested;
        QString expected;
    } cases[] = {
        {QUrl::fromLocalFile(downloads), downloads},
        // The default library folder not made yet: its parent.
        {QUrl::fromLocalFile(downloads + QStringLiteral("/Glimora")), downloads},
        {QUrl::fromLocalFile(downloads + QStringLiteral("/Glimora/deeper/still")), downloads},
        // Only the root is left of a folder on a drive that is gone.
        {QUrl::fromLocalFile(QStringLiteral("/no-such-mount-here/Glimora")), home},
        {QUrl(), home},
        {QUrl(QStringLiteral("https://example.com/folder")), home},
        {QUrl::fromLocalFile(QStringLiteral("relative/Glimora")), home},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DialogFolderPicker::startFolder(c.suggested), c.expected) << c.suggested.toString().toStdString();
}

} // namespace
} // namespace glimora
