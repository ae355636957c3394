#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace glimora::test {

// One marker segment; its length field is computed from the payload unless
// `declaredLength` overrides it (for damaged-header cases).
struct JpegSegment {
    quint8 marker = 0;
    QByteArray payload;
    std::optional<quint16> declaredLength;

    QByteArray bytes() const;

    static JpegSegment app0Jfif();
    // An XMP packet in APP1 (its payload does not start with "Exif").
    static JpegSegment app1Xmp(const QByteArray &packet);
    // An Exif APP1 with a TIFF directory holding the orientation (when given)
    // and, when given, an image description carrying the text (the JSON the
    // browser extension embeds).
    static JpegSegment app1Exif(const QByteArray &description, std::optional<int> orientation = std::nullopt);
};

// A small real JPEG (encoded by Qt) whose frame header is patched to declare
// `width` × `height`, so header readers see any size without the cost of
// encoding it. Extra segments go right after the SOI marker's JFIF APP0
// segment; `trailing` bytes go after the end-of-image marker (beyond the
// start of scan, where no reader looks).
struct JpegFixture {
    int width = 8;
    int height = 8;
    QList<JpegSegment> segments;
    QByteArray trailing;

    JpegFixture() = default;
    JpegFixture(int w, int h) : width(w), height(h) {}

    QByteArray bytes() const;
    bool write(const QString &path) const;
};

} // namespace glimora::test
