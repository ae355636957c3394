#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace glimora::test {

// A hand-written PDF: one object per page with its media box, optional crop
// box and /Rotate, and an empty content stream. Box numbers are written as
// given ("595.3"), so fractional sizes reach the reader unchanged.
struct PdfPage {
    QByteArray width = "612";
    QByteArray height = "792";
    int rotate = 0;
    std::optional<QByteArray> cropBox; // e.g. "0 0 500 700"
};

struct PdfFixture {
    QList<PdfPage> pages{PdfPage{}};

    QByteArray bytes() const;
    bool write(const QString &path) const;

    static PdfFixture singlePage(const QByteArray &width, const QByteArray &height, int rotate = 0);
};

} // namespace glimora::test
