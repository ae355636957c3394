/*
 * Checks that property lists holding NUL characters or broken lengths are turned away before
 * parsing, while sound ones still parse. The small builders make binary lists byte by byte, so a
 * case can hold exactly the malformed text it needs. Each case goes through both the screen and
 * parsePropertyList, and the two must agree: what the screen refuses parses to nothing.
 */
#include "platform/extended_attributes.h"
#include "platform/property_list_screen.h"

#include <QList>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// A binary property list of the given objects (object 0 is the top), with
// one-byte offsets and references.
QByteArray binaryList(const QList<QByteArray> &objects)
{
    // The header is 8 bytes, so object 0 starts at offset 8. Offsets are kept in one byte, so a
    // list built here must stay below 256 bytes up to its table.
    QByteArray bytes = "bplist00";
    QByteArray table;
    for (const QByteArray &object : objects) {
        table.append(char(bytes.size()));
        bytes.append(object);
    }
    // For arrayOf(1) and ascii("ab"), the array takes bytes 8 and 9 and the text 10 to 12, so the
    // table starts at 13. The 32-byte trailer follows the table, with its numbers big-endian.
    const int tableOffset = int(bytes.size());
    bytes.append(table);
    bytes.append(QByteArray(6, '\0'));
    bytes.append('\x01'); // offset size
    bytes.append('\x01'); // reference size
    bytes.append(QByteArray(7, '\0')).append(char(objects.size()));
    bytes.append(QByteArray(8, '\0')); // top object
    bytes.append(QByteArray(7, '\0')).append(char(tableOffset));
    return bytes;
}

// The low four bits hold the length, up to 14; 15 means that the length follows as an integer, as
// in the 0x5F cases below.
QByteArray ascii(const QByteArray &text) { return char(0x50 | text.size()) + text; }

QByteArray utf16(const QList<char16_t> &units)
{
    // The length counts units, not bytes. 'a' is stored as 00 61, so a zero byte alone is no NUL
    // here; only a whole zero unit is.
    QByteArray bytes(1, char(0x60 | units.size()));
    for (char16_t unit : units)
        bytes.append(char(unit >> 8)).append(char(unit & 0xFF));
    return bytes;
}

// References run from 1 to count, so the array holds the objects that directly follow it.
QByteArray arrayOf(int count) { return QByteArray(1, char(0xA0 | count)) + [&] {
    QByteArray references;
    for (int index = 1; index <= count; ++index)
        references.append(char(index));
    return references;
}(); }

// One pair: object 1 is the key and object 2 the value.
QByteArray dictOfOne() { return QByteArray("\xD1\x01\x02", 3); }

} // namespace

TEST(PropertyListScreen, TextsWithNulNeverReachTheParser)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        std::optional<QVariant> parsed;
    };
    // The "offset table outside the value" case changes the object count from 2 to 127, so a table
    // starting at 13 would run past the end of the 47-byte list. The text "running past the end"
    // claims 127 characters and has 2.
    const Case cases[] = {
        {"UTF-16 text with a NUL", binaryList({arrayOf(1), utf16({u'a', 0, u'b'})}), std::nullopt},
        {"UTF-16 dictionary key with a NUL", binaryList({dictOfOne(), utf16({u'a', 0, u'b'}), ascii("x")}),
         std::nullopt},
        {"ASCII text with a NUL", binaryList({arrayOf(1), ascii(QByteArray("a\0b", 3))}), std::nullopt},
        {"ASCII key with a NUL", binaryList({dictOfOne(), ascii(QByteArray("a\0b", 3)), ascii("x")}),
         std::nullopt},
        {"text running past the end", binaryList({arrayOf(1), QByteArray("\x5F\x10\x7F", 3) + "ab"}),
         std::nullopt},
        {"offset table outside the value", binaryList({arrayOf(1), ascii("ab")}).replace(
                                                 QByteArray(7, '\0') + '\x02' + QByteArray(8, '\0'),
                                                 QByteArray(7, '\0') + '\x7F' + QByteArray(8, '\0')),
         std::nullopt},
        {"XML with a NUL byte", QByteArray("<plist><array><string>a") + '\0' + "b</string></array></plist>",
         std::nullopt},
        {"UTF-16 text", binaryList({arrayOf(1), utf16({u'h', u'\u00E9'})}), QVariant(QVariantList{QStringView(u"h\u00E9").toString()})},
        {"dictionary", binaryList({dictOfOne(), ascii("key"), ascii("value")}),
         QVariant(QVariantMap{{QStringLiteral("key"), QStringLiteral("value")}})},
        {"long ASCII text", binaryList({arrayOf(1), QByteArray("\x5F\x10\x10", 3) + QByteArray(16, 'x')}),
         QVariant(QVariantList{QString(16, u'x')})},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PropertyListScreen::isSafeToParse(c.bytes), c.parsed.has_value()) << c.name;
        EXPECT_EQ(ExtendedAttributes::parsePropertyList(c.bytes), c.parsed) << c.name;
    }
    // Lists written by the library itself pass.
    const QVariant value = QVariantList{QStringLiteral("https://example.com/"), true, 3};
    EXPECT_EQ(ExtendedAttributes::parsePropertyList(ExtendedAttributes::binaryPropertyList(value)), value);
}
