/*
 * Covers how a dragged list of capture paths is written into a drag and read back out of it. The
 * JSON form throws DecodingError on a wrong shape, while reading from MIME data answers nullopt. A
 * receiver first asks mayCarryCaptures while hovering, then calls fromMimeData on drop with its
 * library's capture count as the bound, and finally narrows the paths with resolvedIDs to those it
 * holds. Paths are compared as plain text throughout.
 */
#include "model/capture_drag_item.h"

#include <QMimeData>
#include <gtest/gtest.h>

using namespace glimora;

TEST(CaptureDragItemTest, JsonFormRoundTrips)
{
    const CaptureDragItem item{{"/library/a.png", "/library/Alpha/b b.jpg"}};
    const Json encoded = item.toJson();
    EXPECT_EQ(encoded, Json({{"captureIDs", {"/library/a.png", "/library/Alpha/b b.jpg"}}}));
    EXPECT_EQ(CaptureDragItem::fromJson(encoded), item);

    // JSON allows a slash to be written as \/, so this reads as "/a.png", and a key the item does
    // not know is ignored.
    EXPECT_EQ(CaptureDragItem::fromJson(json::parse(R"({"captureIDs":["\/a.png"],"other":1})")),
              CaptureDragItem{{"/a.png"}});
    for (const char *text : {R"({})", R"({"captureIDs":3})", R"({"captureIDs":["a",2]})", R"(["a"])",
                             R"({"captureIDs":null})"})
        EXPECT_THROW(CaptureDragItem::fromJson(json::parse(text)), DecodingError) << text;
}

TEST(CaptureDragItemTest, MimeDataCarriesThePayloadAndTheFirstFile)
{
    const CaptureDragItem item{{"/library/a.png", "/library/b.png"}};
    const auto data = item.toMimeData();
    const QStringList formats = data->formats();
    ASSERT_FALSE(formats.isEmpty());
    EXPECT_EQ(formats.first(), CaptureDragItem::mimeType);
    EXPECT_TRUE(formats.contains("text/uri-list"));
    // Two captures are dragged but only the first becomes a file URL; the full list travels in the
    // application's own type.
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile("/library/a.png")});
    EXPECT_EQ(CaptureDragItem::fromMimeData(data.get(), 2), item);

    EXPECT_FALSE(CaptureDragItem{}.toMimeData()->hasUrls());
}

TEST(CaptureDragItemTest, FilesOrGarbageFromOtherProgramsAreNotAPayload)
{
    QMimeData filesOnly;
    filesOnly.setUrls({QUrl::fromLocalFile("/home/me/a.png")});
    EXPECT_EQ(CaptureDragItem::fromMimeData(&filesOnly, 10), std::nullopt);
    EXPECT_FALSE(CaptureDragItem::mayCarryCaptures(&filesOnly, 10));

    QMimeData garbage;
    garbage.setData(CaptureDragItem::mimeType, "{not json");
    EXPECT_EQ(CaptureDragItem::fromMimeData(&garbage, 10), std::nullopt);
    EXPECT_EQ(CaptureDragItem::fromMimeData(nullptr, 10), std::nullopt);
    EXPECT_FALSE(CaptureDragItem::mayCarryCaptures(nullptr, 10));
}

TEST(CaptureDragItemTest, ReceiverKeepsOnlyKnownCapturesInOrderEachOnce)
{
    Capture a;
    a.id = "/library/a.png";
    Capture b;
    b.id = "/library/b.png";
    const QStringList dropped = {"/library/b.png", "/etc/passwd", "/library/a.png", "/library/../library/a.png",
                                 "/library/b.png"};
    // "/library/b.png" comes first because the drop's order counts, not the library's a, b.
    // "/library/../library/a.png" leads to a known file but is not resolved, so it matches no id,
    // and the second b is a repeat.
    EXPECT_EQ(CaptureDragItem::resolvedIDs(dropped, QList<Capture>{a, b}),
              (QStringList{"/library/b.png", "/library/a.png"}));
    EXPECT_EQ(CaptureDragItem::withoutRepeats(dropped),
              (QStringList{"/library/b.png", "/etc/passwd", "/library/a.png", "/library/../library/a.png"}));
    EXPECT_TRUE(CaptureDragItem::resolvedIDs(dropped, QSet<QString>{}).isEmpty());
}

// Hovering looks at the type and size only; the payload is read once, on
// drop, and only as a flat list of at most as many strings as the library
// has captures: deep nesting or a flood of elements ends the reading early.
TEST(CaptureDragItemTest, HoverJudgesTypeAndSizeAndDropReadsAFlatBoundedList)
{
    QMimeData nested;
    // These 16 MiB of opening brackets are within the size limit for ten captures, so only the
    // drop can refuse them, and it must do so without recursing once per bracket.
    nested.setData(CaptureDragItem::mimeType, QByteArray(16 * 1024 * 1024, '['));
    EXPECT_TRUE(CaptureDragItem::mayCarryCaptures(&nested, 10)) << "not read while hovering";
    EXPECT_EQ(CaptureDragItem::fromMimeData(&nested, 10), std::nullopt);

    QMimeData oversized;
    oversized.setData(CaptureDragItem::mimeType, QByteArray(CaptureDragItem::maximumPayloadBytes(10) + 1, ' '));
    EXPECT_FALSE(CaptureDragItem::mayCarryCaptures(&oversized, 10));

    struct Case {
        const char *payload;
        std::optional<QStringList> ids;
    };
    // Nullopt means the whole payload is refused, whereas an empty list is a valid drag of
    // nothing. A number or null under another key is passed over, but an object there breaks the
    // flat form.
    const Case cases[] = {
        {R"({"captureIDs":["\/a.png","/b.png"],"other":1,"more":null})", QStringList{"/a.png", "/b.png"}},
        {R"({"captureIDs":[]})", QStringList{}},
        {R"({"captureIDs":["a","b","c"]})", std::nullopt}, // more than the library's two
        {R"({"captureIDs":[["a"]]})", std::nullopt},
        {R"({"captureIDs":["a",{"b":1}]})", std::nullopt},
        {R"({"captureIDs":["a",2]})", std::nullopt},
        {R"({"captureIDs":["a"],"other":{"x":[1]}})", std::nullopt},
        {R"({"captureIDs":["a"],"captureIDs":["b"]})", std::nullopt},
        {R"({"captureIDs":"a"})", std::nullopt},
        {R"({"other":1})", std::nullopt},
        {R"(["a"])", std::nullopt},
        {R"({"captureIDs":["a"]} trailing)", std::nullopt},
    };
    for (const Case &c : cases) {
        QMimeData data;
        data.setData(CaptureDragItem::mimeType, c.payload);
        const auto item = CaptureDragItem::fromMimeData(&data, 2);
        EXPECT_EQ(item.has_value(), c.ids.has_value()) << c.payload;
        if (item && c.ids) {
            EXPECT_EQ(item->captureIDs, *c.ids) << c.payload;
        }
    }
}

// The application's own drag of every capture of a large library is taken:
// slashes are not escaped and the size limit grows with the library.
TEST(CaptureDragItemTest, ADragOfAWholeLargeLibraryFits)
{
    // With six digits a path has 45 characters, or 48 bytes with quotes and comma, so the payload
    // comes to nearly 27 million bytes.
    constexpr qsizetype count = 560'000;
    CaptureDragItem all;
    all.captureIDs.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        all.captureIDs.append(QStringLiteral("/home/me/Glimora/Client/Screenshot %1.png").arg(i));
    const auto data = all.toMimeData();
    const QByteArray payload = data->data(CaptureDragItem::mimeType);
    EXPECT_GT(payload.size(), 16 * 1024 * 1024);
    // Each path has five slashes; escaping them would add 2.8 million bytes.
    EXPECT_FALSE(payload.contains("\\/"));
    EXPECT_TRUE(CaptureDragItem::mayCarryCaptures(data.get(), count));
    const auto item = CaptureDragItem::fromMimeData(data.get(), count);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->captureIDs.size(), count);
    EXPECT_EQ(item->captureIDs.last(), all.captureIDs.last());
}
