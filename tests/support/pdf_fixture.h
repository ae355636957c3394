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
    // Written as a comment line after the header when not empty.
    QByteArray comment;

    QByteArray bytes() const;
    bool write(const QString &path) const;

    static PdfFixture singlePage(const QByteArray &width, const QByteArray &height, int rotate = 0);
    // A one-page PDF asking the PDF helper to stage a failure ("crash",
    // "exhaust-memory", "oversized-reply", "mis-sized-reply"), which it does
    // only when its test-faults variable is set.
    static PdfFixture withHelperFault(const QByteArray &fault);

    // Damaged page trees on which QtPdf never returns from loading: a page
    // tree node that lists itself among its kids, and a chain of `levels`
    // nested page tree nodes above the one page.
    static QByteArray selfListingPageTree();
    static QByteArray deepPageTree(int levels);
};

} // namespace glimora::test
