/*
 * Checks how a capture collection is read from JSON and written back. Reading is strict for
 * identity, names, dates and members, where one bad value fails the whole collection, but lenient
 * for appearance, which falls back to defaults. The moment passed to fromJson stands in for a
 * missing createdAt. Most tests build their text through one helper, decode it, and compare fields
 * or encode again. Equality and the text form of identifiers are covered last, since the round
 * trips rely on them.
 */
#include "model/collection.h"

#include <gtest/gtest.h>

using namespace glimora;

namespace {

// Equals 2025-03-14T09:26:53Z, the text that the tests below expect after encoding.
const Date decodingMoment = Date::fromUnixSeconds(1741944413);
const char *const uuid = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";

// Splices extraKeys in straight after the name, so a non-empty argument must begin with a comma.
// The name carries a space on both sides to show that decoding does not trim it.
CaptureCollection decodeCollection(const std::string &extraKeys)
{
    const std::string text = std::string(R"({"id":")") + uuid + R"(","name":" Trips ")" + extraKeys + "}";
    return CaptureCollection::fromJson(json::parse(QByteArray::fromStdString(text)), decodingMoment);
}

// Returns the keys in iteration order, so comparing against a list checks both which keys exist
// and their alphabetical order.
std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (const auto &item : object.items())
        keys.push_back(item.key());
    return keys;
}

} // namespace

TEST(CollectionRecordTest, MinimalCollectionTakesDefaultsAndEncodesAllKeys)
{
    const CaptureCollection collection = decodeCollection("");
    EXPECT_EQ(uuidText(collection.id), uuid);
    EXPECT_EQ(collection.name, " Trips "); // taken unchanged
    EXPECT_EQ(collection.createdAt, decodingMoment);
    // A collection with no appearance key gets a bookmark, whereas a default-constructed
    // ContainerAppearance has a folder.
    EXPECT_EQ(collection.appearance, (ContainerAppearance{ContainerIcon::bookmark, ContainerColor::teal}));
    EXPECT_TRUE(collection.members.isEmpty());

    const Json encoded = collection.toJson();
    EXPECT_EQ(keysOf(encoded), (std::vector<std::string>{"appearance", "createdAt", "id", "members", "name"}));
    EXPECT_EQ(encoded.at("createdAt"), "2025-03-14T09:26:53Z");
    // Date() is passed as the fallback moment, so equality can hold only if createdAt was really
    // read from the encoded text.
    EXPECT_EQ(CaptureCollection::fromJson(json::parse(json::encodePretty(encoded)), Date()), collection);
}

TEST(CollectionRecordTest, AppearanceAbsorbsBadValues)
{
    struct Case {
        std::string appearance;
        ContainerAppearance expected;
    };
    // Two fallbacks are at work. A value that is not an object is replaced whole by the
    // collection's bookmark and teal. An object is kept and repaired key by key, so {} and the
    // wrongly capitalised "Rocket" give a folder instead, and a valid grey beside the bad icon
    // survives.
    const Case cases[] = {
        {R"(,"appearance":"blue")", {ContainerIcon::bookmark, ContainerColor::teal}},
        {R"(,"appearance":42)", {ContainerIcon::bookmark, ContainerColor::teal}},
        {R"(,"appearance":null)", {ContainerIcon::bookmark, ContainerColor::teal}},
        {R"(,"appearance":{"icon":"rocket"})", {ContainerIcon::rocket, ContainerColor::teal}},
        {R"(,"appearance":{})", {ContainerIcon::folder, ContainerColor::teal}},
        {R"(,"appearance":{"icon":"Rocket","color":"grey"})", {ContainerIcon::folder, ContainerColor::grey}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeCollection(c.appearance).appearance, c.expected) << c.appearance;
}

TEST(CollectionRecordTest, StrictKeysFailTheCollection)
{
    // The texts are well-formed JSON, so it is the reading of the fields that must fail. A braced
    // or dashless id, a numeric date and a date without the T separator are all refused. The two
    // large numbers sit just past their ranges: 9223372036854775808.0 is 2^63, one above the
    // qint64 maximum, and 18446744073709551616.0 is 2^64, one above the quint64 maximum.
    const char *const failing[] = {
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7"})",
        R"({"name":"Trips"})",
        R"({"id":null,"name":"Trips"})",
        R"({"id":"{7C9E6679-7425-40DE-944B-E07FC1F90AE7}","name":"Trips"})",
        R"({"id":"7C9E6679742540DE944BE07FC1F90AE7","name":"Trips"})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":7})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","createdAt":757382400})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","createdAt":"2025-03-14 09:26:53"})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","members":{}})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","members":[{"path":"/a"}]})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","members":[{"addedAt":"2025-03-14T09:26:53Z"}]})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","members":[{"path":"/a","addedAt":"2025-03-14T09:26:53Z","fileID":-1}]})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","members":[{"path":"/a","addedAt":"2025-03-14T09:26:53Z","fileSize":"9"}]})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","members":[{"path":"/a","addedAt":"2025-03-14T09:26:53Z","fileSize":9223372036854775808.0}]})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","members":[{"path":"/a","addedAt":"2025-03-14T09:26:53Z","fileID":18446744073709551616.0}]})",
        R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"T","members":[{"path":"/a","addedAt":"2025-03-14T09:26:53Z","fileCreatedAt":1700000000}]})",
        R"("Trips")",
    };
    for (const char *text : failing)
        EXPECT_THROW(CaptureCollection::fromJson(json::parse(text), decodingMoment), DecodingError) << text;
}

TEST(CollectionRecordTest, MembersKeepFull64BitIdentifiersAndOmitAbsentOnes)
{
    // The text carries id twice, the second time in lower case, and must still decode.
    // 10:26:53+01:00 is the same instant as 09:26:53Z. The first member holds the largest quint64
    // and qint64 values, which a detour through double would round.
    const CaptureCollection collection = decodeCollection(
        R"(,"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","createdAt":"2025-03-14T10:26:53+01:00","members":[
            {"path":"\/lib\/a.png","addedAt":"2025-03-14T09:26:53Z","fileID":18446744073709551615,"fileSize":9223372036854775807},
            {"path":"/lib/b.png","addedAt":"2025-03-14T09:26:53Z","fileID":null}])");
    EXPECT_EQ(collection.createdAt, decodingMoment);
    ASSERT_EQ(collection.members.size(), 2);
    EXPECT_EQ(collection.members[0].path, "/lib/a.png");
    EXPECT_EQ(collection.members[0].fileID, std::numeric_limits<quint64>::max());
    EXPECT_EQ(collection.members[0].fileSize, std::numeric_limits<qint64>::max());
    // An explicit null and a missing key both read as absent.
    EXPECT_FALSE(collection.members[1].fileID);
    EXPECT_FALSE(collection.members[1].fileSize);

    const Json bare = collection.members[1].toJson();
    EXPECT_EQ(keysOf(bare), (std::vector<std::string>{"addedAt", "path"}));
    EXPECT_EQ(CaptureCollection::Member::fromJson(bare), collection.members[1]);
    EXPECT_EQ(CaptureCollection::fromJson(collection.toJson(), Date()), collection);
    // In memory the path has plain slashes, but the encoder writes each one as \/, so the search
    // is for the escaped form.
    EXPECT_NE(json::encodePretty(collection.toJson()).indexOf(R"("\/lib\/a.png")"), -1);
}

TEST(CollectionRecordTest, EqualityCoversOrderAndEveryMemberField)
{
    const CaptureCollection::Member a{"/a", 1, 10, Date::fromReferenceSeconds(5)};
    const CaptureCollection::Member b{"/b", 2, 20, Date::fromReferenceSeconds(5)};
    CaptureCollection first;
    first.members = {a, b};
    // Copying keeps every other field the same, the id included, so only the order of members can
    // make the two differ.
    CaptureCollection swapped = first;
    swapped.members = {b, a};
    EXPECT_NE(first, swapped);

    CaptureCollection::Member later = a;
    later.addedAt = Date::fromReferenceSeconds(6);
    EXPECT_NE(a, later);

    CaptureCollection decomposed = first;
    // One name uses the single character U+00E9, the other a plain e followed by the combining
    // accent U+0301. Names compare by canonical equivalence, so the different code points still
    // count as equal.
    first.name = QStringLiteral("Caf\u00e9");
    decomposed.name = QStringLiteral("Cafe\u0301");
    EXPECT_EQ(first, decomposed);
}

TEST(CollectionRecordTest, UuidTextIsCanonicalUpperCase)
{
    const auto parsed = uuidFromText(QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(uuidText(*parsed), uuid);
    // Only the 36-character dashed form is accepted. The rejected texts are empty, one digit
    // short, use an underscore for a dash, carry a urn prefix, or start with G, which is not a hex
    // digit.
    for (const char *bad : {"", "7C9E6679-7425-40DE-944B-E07FC1F90AE", "7C9E6679-7425-40DE-944B_E07FC1F90AE7",
                            "urn:uuid:7C9E6679-7425-40DE-944B-E07FC1F90AE7", "GC9E6679-7425-40DE-944B-E07FC1F90AE7"})
        EXPECT_FALSE(uuidFromText(QString::fromLatin1(bad))) << bad;
}
