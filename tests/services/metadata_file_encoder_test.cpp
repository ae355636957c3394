/*
 * Holds MetadataFileEncoder to the output of the json document route, byte for byte, over records
 * chosen to strain escaping, key order, number formatting and size. The same maps go through both
 * forms of encode: one returns the whole text, the other hands it on piece by piece to a callback
 * whose result says whether to go on. The joined pieces must equal the reference as well, and a
 * second test has the callback refuse its first piece.
 */
#include "services/metadata_file_encoder.h"
#include "services/metadata_store.h"

#include <gtest/gtest.h>
#include <limits>

using namespace glimora;

namespace {

// fileContents is given no version, while the direct encoder is passed MetadataStore::fileVersion,
// so the texts match only if the document carries that same number.
QByteArray referenceBytes(const MetadataFileContents::Entries &entries,
                          const MetadataFileContents::ProjectAppearances &appearances,
                          const IncludedJournalPages &pages)
{
    return json::encodePretty(MetadataStore::fileContents(entries, appearances, pages));
}

} // namespace

// The direct encoder writes the very bytes of the document encoder: the file
// a save leaves does not depend on which of them wrote it.
TEST(MetadataFileEncoderTest, WritesTheBytesOfThePrettyDocument)
{
    CaptureMetadata plain;
    plain.isFavorite = true;

    CaptureMetadata full;
    // A null string among the tags checks that it takes its place in the list as it does in the
    // document.
    full.tags = {QStringLiteral("client/a"), QStringLiteral("Ünïcode ✓ 日本"), QString()};
    // Quotes, backslashes and characters below 0x20 must be escaped in JSON, while 0x7f need not
    // be; both encoders have to make the same choice.
    full.notes = QStringLiteral("line\nnext\t\"quoted\" back\\slash \b\f\r ctrl\x01\x1f del\x7f");
    full.sourceURL = QStringLiteral("https://shop.example/p?q=1&r=</script>");
    full.viewport = QStringLiteral("Phone · 390 × 844");
    full.kind = CaptureKind::selectedArea;
    full.lastViewedAt = Date::fromReferenceSeconds(757382400.0);
    full.appliedRuleIDs = {QStringLiteral("8D6B0E5C-7A1B-4C37-9A57-1D7C1F3E2B10"), QStringLiteral("x")};

    // Lone surrogates, emoji, and dates that are fractions, negative, tiny,
    // huge and not finite.
    CaptureMetadata odd;
    // 0xD800 is the first half of a surrogate pair and 0xDC00 a second half; the x between them
    // keeps them from joining into one valid character.
    odd.notes = QString(QChar(0xD800)) + QStringLiteral("x") + QString(QChar(0xDC00)) + QStringLiteral("😀");
    odd.tags = {QString(QChar(0xDFFF))};
    // 5e-324 and 1.7976931348623157e308 are the smallest and largest positive doubles, and
    // 123456789012345678.0 lies above 2^53, so it is already rounded. JSON has no number for
    // infinity or NaN; what counts here is that both encoders write the same thing.
    const double dates[] = {0.1, -0.0, -1234.5678, 5e-324, 1.7976931348623157e308, 1e21, 123456789012345678.0,
                            std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};

    MetadataFileContents::Entries entries;
    entries.insert(QStringLiteral("/lib/b.png"), plain);
    entries.insert(QStringLiteral("/lib/a.png"), full);
    entries.insert(QStringLiteral("/lib/Ä.png"), odd);
    entries.insert(QStringLiteral("/lib/Z.png"), odd);
    entries.insert(QStringLiteral("/lib/\"quoted\"\\.png"), plain);
    int index = 0;
    for (const double seconds : dates) {
        CaptureMetadata dated;
        dated.lastViewedAt = Date::fromReferenceSeconds(seconds);
        entries.insert(QStringLiteral("/lib/dated %1.png").arg(index++), dated);
    }
    // Two ids that are the same in UTF-8: one record is written.
    entries.insert(QString(QChar(0xD800)) + QStringLiteral("/one"), plain);
    // The two records differ, so keeping the other one of the pair would show in the bytes.
    entries.insert(QString(QChar(0xDBFF)) + QStringLiteral("/one"), full);

    MetadataFileContents::ProjectAppearances appearances;
    appearances.insert(QStringLiteral("/lib/Work"), ContainerAppearance{ContainerIcon::folder, ContainerColor::teal});
    appearances.insert(QStringLiteral("/lib/Ärger"), ContainerAppearance{});

    // Enough records for the text to go out in many pieces, and one text
    // longer than a piece, whose escapes alone outgrow it.
    MetadataFileContents::Entries many;
    for (int i = 0; i < 3000; ++i) {
        CaptureMetadata record = i % 2 == 0 ? full : plain;
        // The run of ä grows from 0 to 49 letters and then starts again, so neighbouring records
        // differ in length and the ends of pieces do not keep falling at the same spot of a
        // record.
        record.notes = QStringLiteral("Notiz %1 · ✓ \"%2\"").arg(i).arg(QString(i % 50, QChar(u'ä')));
        many.insert(QStringLiteral("/lib/Project %1/Screenshot %2.png").arg(i % 30).arg(i), record);
    }
    CaptureMetadata longNotes;
    longNotes.notes = QString(200'000, QChar(u'/')) + QString(100'000, QChar(u'\x01')) + QString(100'000, QChar(u'日'));
    many.insert(QStringLiteral("/lib/long.png"), longNotes);
    many.insert(QStringLiteral("/lib/odd.png"), odd);

    IncludedJournalPages pages;
    pages.add({QStringLiteral("9f86d081884c7d65-0001700000000001-0d3e4c3a-6f0e-4a51-9a4e-6a1f2b3c4d5e.json"),
               QStringLiteral("2c26b46b68ffc68f-0001700000000000-5b1c7d2e-0f3a-4b6c-8d9e-0a1b2c3d4e5f.json")});

    struct Case {
        const char *name;
        MetadataFileContents::Entries entries;
        MetadataFileContents::ProjectAppearances appearances;
        IncludedJournalPages pages;
    };
    const Case cases[] = {
        {"empty", {}, {}, {}},
        {"records only", entries, {}, {}},
        {"appearances only", {}, appearances, {}},
        {"both", entries, appearances, {}},
        {"many pieces", many, appearances, {}},
        {"journal pages only", {}, {}, pages},
        {"everything", entries, appearances, pages},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray reference = referenceBytes(c.entries, c.appearances, c.pages);
        EXPECT_EQ(MetadataFileEncoder::encode(c.entries, c.appearances, MetadataStore::fileVersion, c.pages),
                  reference);

        QByteArray streamed;
        int pieces = 0;
        EXPECT_TRUE(MetadataFileEncoder::encode(
            c.entries, c.appearances, MetadataStore::fileVersion,
            [&](const char *data, qsizetype size) {
                streamed.append(data, size);
                pieces += 1;
                return true;
            },
            c.pages));
        EXPECT_EQ(streamed, reference);
        if (reference.size() > 4 * 1024 * 1024)
            EXPECT_GT(pieces, 4);
    }
}

// A piece that cannot be written ends the encoding: nothing more is handed
// on, and the failure is reported.
TEST(MetadataFileEncoderTest, StopsAtAPieceThatCannotBeWritten)
{
    MetadataFileContents::Entries entries;
    CaptureMetadata record;
    // With 2,000 records the notes come to 4,000,000 bytes, more than one piece holds, so an
    // encoder that ignored the refusal would call again and push the count past 1.
    record.notes = QString(2'000, QChar(u'n'));
    for (int i = 0; i < 2000; ++i)
        entries.insert(QStringLiteral("/lib/%1.png").arg(i), record);
    int calls = 0;
    EXPECT_FALSE(MetadataFileEncoder::encode(entries, {}, MetadataStore::fileVersion, [&](const char *, qsizetype) {
        calls += 1;
        return false;
    }));
    EXPECT_EQ(calls, 1);
}
