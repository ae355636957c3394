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
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile("/library/a.png")});
    EXPECT_EQ(CaptureDragItem::fromMimeData(data.get()), item);

    EXPECT_FALSE(CaptureDragItem{}.toMimeData()->hasUrls());
}

TEST(CaptureDragItemTest, FilesOrGarbageFromOtherProgramsAreNotAPayload)
{
    QMimeData filesOnly;
    filesOnly.setUrls({QUrl::fromLocalFile("/home/me/a.png")});
    EXPECT_EQ(CaptureDragItem::fromMimeData(&filesOnly), std::nullopt);

    QMimeData garbage;
    garbage.setData(CaptureDragItem::mimeType, "{not json");
    EXPECT_EQ(CaptureDragItem::fromMimeData(&garbage), std::nullopt);
    EXPECT_EQ(CaptureDragItem::fromMimeData(nullptr), std::nullopt);
}

TEST(CaptureDragItemTest, ReceiverKeepsOnlyKnownCapturesInOrder)
{
    Capture a;
    a.id = "/library/a.png";
    Capture b;
    b.id = "/library/b.png";
    const QStringList dropped = {"/library/b.png", "/etc/passwd", "/library/a.png", "/library/../library/a.png",
                                 "/library/b.png"};
    EXPECT_EQ(CaptureDragItem::resolvedIDs(dropped, QList<Capture>{a, b}),
              (QStringList{"/library/b.png", "/library/a.png", "/library/b.png"}));
    EXPECT_TRUE(CaptureDragItem::resolvedIDs(dropped, QSet<QString>{}).isEmpty());
}
