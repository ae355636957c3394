// Trashing from the duplicates review re-checks each copy against what the
// last duplicate check saw: a copy changed or gone since stays where it is.
#include "library/library_view_model.h"
#include "support/library_fixture.h"
#include "support/scanned_library.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;

// A library of identical files whose duplicate check has finished.
std::unique_ptr<LibraryViewModel> checkedLibrary(LibraryFixture &fixture)
{
    auto model = test::openScannedLibrary(fixture);
    model->refreshDuplicates(true);
    EXPECT_TRUE(waitUntil([&] { return !model->isFindingDuplicates() && !model->duplicateGroups().isEmpty(); }));
    return model;
}

void setModificationTime(const QString &path, time_t seconds)
{
    const struct timeval times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimes(QFile::encodeName(path).constData(), times), 0);
}

TEST(DuplicateTrashGuard, CopiesChangedOrGoneSinceTheCheckAreNotTrashed)
{
    LibraryFixture fixture;
    const QString kept = fixture.addCapture(QStringLiteral("a.png"));
    const QString extra = fixture.addCapture(QStringLiteral("b.png"));
    const QString rewritten = fixture.addCapture(QStringLiteral("c.png"));
    const QString touched = fixture.addCapture(QStringLiteral("d.png"));
    const QString removed = fixture.addCapture(QStringLiteral("e.png"));
    auto model = checkedLibrary(fixture);
    ASSERT_EQ(model->duplicateGroups().first().captures.size(), 5);

    // After the check: new content of another size, the same bytes with a
    // new modification time, and a file deleted elsewhere.
    {
        QFile file(rewritten);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("unique content");
    }
    setModificationTime(touched, 1'000'000'000);
    ASSERT_TRUE(QFile::remove(removed));

    model->requestTrash({extra, rewritten, touched, removed}, OrganiseVia::duplicates);
    ASSERT_EQ(model->trashTargets().size(), 4);
    model->confirmTrash();

    EXPECT_FALSE(QFile::exists(extra));
    EXPECT_TRUE(QFile::exists(rewritten));
    EXPECT_TRUE(QFile::exists(touched));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("3 copies changed after the duplicate check and were not moved to the Trash."));
    ASSERT_TRUE(test::waitForScan(*model));
}

TEST(DuplicateTrashGuard, OnlyTheDuplicatesReviewIsGuarded)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    auto model = checkedLibrary(fixture);
    setModificationTime(b, 1'000'000'000);

    // A single skipped copy reads in the singular.
    model->requestTrash({b}, OrganiseVia::duplicates);
    model->confirmTrash();
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("1 copy changed after the duplicate check and was not moved to the Trash."));
    ASSERT_TRUE(test::waitForScan(*model));

    // Trashing from a menu asks no such question.
    model->setErrorMessage(std::nullopt);
    model->requestTrash({b}, OrganiseVia::menu);
    model->confirmTrash();
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_FALSE(model->errorMessage().has_value());
    ASSERT_TRUE(test::waitForScan(*model));
}

} // namespace
} // namespace glimora
