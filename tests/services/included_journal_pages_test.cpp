#include "services/collection_store.h"
#include "services/included_journal_pages.h"
#include "services/metadata_file_decoder.h"
#include "support/log_capture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LogCapture;

// A store file's list of the journal pages it holds, damaged by hand or by
// a disk: the names that are text are kept (a page whose name is lost is
// replayed against records that already hold its moves), what is dropped
// is logged, and the rest of the file reads as ever. Both stores' files
// read the list alike.
TEST(included_journal_pages, damaged_page_names_keep_the_readable_ones)
{
    const struct {
        const char *value;
        QStringList kept;
        bool logged;
    } cases[] = {
        {R"(["0a-1.json",2,"0b-2.json"])", {QStringLiteral("0a-1.json"), QStringLiteral("0b-2.json")}, true},
        {R"([null,{"0c-3.json":1},["0d-4.json"],"0a-1.json"])", {QStringLiteral("0a-1.json")}, true},
        {R"([1,true])", {}, true},
        {R"({"0a-1.json":1})", {}, true},
        {R"("0a-1.json")", {QStringLiteral("0a-1.json")}, true},
        {R"(7)", {}, true},
        {R"([])", {}, false},
        {R"(null)", {}, false},
        {R"(["0a-1.json"])", {QStringLiteral("0a-1.json")}, false},
    };
    for (const auto &damaged : cases) {
        SCOPED_TRACE(damaged.value);
        const QByteArray value(damaged.value);
        {
            const LogCapture log(QStringLiteral("com.tessoma.GlimoraPro.Metadata"));
            const MetadataFileContents contents = MetadataFileDecoder::decode(
                R"({"captures":{"a":{"isFavorite":true}},"includedJournalPages":)" + value + "}");
            EXPECT_EQ(contents.includedJournalPages.names(), damaged.kept);
            EXPECT_TRUE(contents.entries.value(QStringLiteral("a")).isFavorite);
            EXPECT_EQ(!log.messages().isEmpty(), damaged.logged) << log.messages().join(u'\n').toStdString();
        }
        {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("collections.json"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(R"({"version":1,"collections":[{"id":"5B1C7D2E-0F3A-4B6C-8D9E-0A1B2C3D4E5F",)"
                       R"("name":"Trips","members":[]}],"includedJournalPages":)"
                       + value + "}");
            file.close();
            const LogCapture log(QStringLiteral("com.tessoma.GlimoraPro.Metadata"));
            CollectionStore store(path);
            store.load();
            EXPECT_EQ(store.includedJournalPages().names(), damaged.kept);
            ASSERT_EQ(store.collections().size(), 1);
            EXPECT_EQ(store.collections().front().name, QStringLiteral("Trips"));
            EXPECT_EQ(!log.messages().isEmpty(), damaged.logged) << log.messages().join(u'\n').toStdString();
        }
    }
}

} // namespace
} // namespace glimora
