// The sidebar's storage summary is read by assistive technology with plain
// spaces: the word joiners and no-break spaces that keep its sizes on one
// line are for the eye only.
#include "app/sidebar/storage_summary_view.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "support/library_fixture.h"

#include <QAccessible>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace glimora {
namespace {

TEST(copied_text_is_plain, TheStorageSummaryIsReadWithPlainSpaces)
{
    auto english = qScopeGuard([] { Localization::shared().applyLanguage(AppLanguage::english); });
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::japanese, AppLanguage::french}) {
        Localization::shared().applyLanguage(language);
        test::LibraryFixture fixture;
        std::unique_ptr<LibraryViewModel> model = fixture.makeModel();
        model->setFolderSizeBytes(1'234'567);
        model->setDiskSpace(DiskSpace{98'765'432'100, 250'000'000'000});
        StorageSummaryView summary(*model);
        summary.resize(240, summary.heightForWidth(240));
        summary.show();
        const QString spoken = QAccessible::queryAccessibleInterface(&summary)->text(QAccessible::Name);
        const std::string where = rawValue(language).toStdString() + ": " + spoken.toStdString();
        EXPECT_TRUE(spoken.contains(withPlainSpaces(formatByteCount(1'234'567)))) << where;
        for (const QChar held : {QChar(0x2060), QChar(0x00A0), QChar(0x202F)})
            EXPECT_FALSE(spoken.contains(held)) << where;
    }
}

} // namespace
} // namespace glimora
