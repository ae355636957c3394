#pragma once

#include <QByteArray>
#include <QString>

namespace glimora::test {

// A document as the browser extension writes it, with the given viewport and
// page address; `extra` is spliced in as further top-level members.
inline QByteArray embeddedMetadataJson(int viewportWidth = 390, int viewportHeight = 844,
                                       const QByteArray &pageUrl = "https://example.com/page",
                                       const QByteArray &extra = {})
{
    QByteArray json = R"({"schema":"glimora-capture-metadata","version":1,"capturedAt":"2024-05-01T10:20:30.123Z",)";
    json += R"("pageUrl":")" + pageUrl + R"(","hostname":"example.com",)";
    json += R"("viewport":{"preset":"phone","width":)" + QByteArray::number(viewportWidth) + R"(,"height":)"
        + QByteArray::number(viewportHeight) + "}";
    if (!extra.isEmpty())
        json += "," + extra;
    json += R"(,"extension":{"version":"1.4.0"}})";
    return json;
}

} // namespace glimora::test
