/*
 * Builds small PDF files in memory from lists of object bodies, where a body's place in the list
 * fixes its object number. One private serialiser turns such a list into a complete file, so the
 * page builder and the two damaged page trees differ only in the bodies they pass. References
 * between objects are written out as numbers, so inserting or reordering a body means renumbering
 * the references to it and to those after it.
 */
#include "support/pdf_fixture.h"

#include "support/png_fixture.h"

namespace glimora::test {

namespace {

// Numbers the objects from 1 and writes them with a cross-reference table
// whose offsets match.
QByteArray serialised(const QList<QByteArray> &objects, const QByteArray &comment = {})
{
    // The second line is a PDF comment with four bytes above 127, the usual hint to transfer tools
    // that the file is binary.
    QByteArray pdf("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    if (!comment.isEmpty())
        pdf += "%" + comment + "\n";
    QList<qsizetype> offsets;
    // The offset is taken before the object is appended, so it points at the start of its "1 0
    // obj" line.
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count includes the free entry for object 0: four objects give "0 5" here and /Size 5 in
    // the trailer.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n";
    pdf += "0000000000 65535 f \n";
    // Readers find an entry by its number, so each one must be exactly 20 bytes: ten offset
    // digits, a space, five generation digits, a space, the letter, then a space and newline as
    // line end.
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\n";
    pdf += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace

QByteArray PdfFixture::bytes() const
{
    // Objects: 1 catalog, 2 page tree, then a page and its content per page.
    QList<QByteArray> objects;
    // Page i, from 0, is object 3 + 2i and its content 4 + 2i: two pages give the kids 3 and 5
    // with the contents 4 and 6. The loop below must append in that order.
    QByteArray kids;
    for (qsizetype i = 0; i < pages.size(); ++i)
        kids += QByteArray::number(3 + 2 * i) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " + QByteArray::number(pages.size()) + " >>";
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PdfPage &page = pages[i];
        QByteArray object = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + page.width + " " + page.height + "]";
        if (page.cropBox)
            object += " /CropBox [" + *page.cropBox + "]";
        if (page.rotate != 0)
            object += " /Rotate " + QByteArray::number(page.rotate);
        object += " /Resources << >> /Contents " + QByteArray::number(4 + 2 * i) + " 0 R >>";
        objects << object;
        objects << "<< /Length 0 >>\nstream\n\nendstream";
    }
    return serialised(objects, comment);
}

PdfFixture PdfFixture::withHelperFault(const QByteArray &fault)
{
    PdfFixture fixture;
    fixture.comment = "glimora-pdf-helper-test: " + fault;
    return fixture;
}

QByteArray PdfFixture::selfListingPageTree()
{
    return serialised({"<< /Type /Catalog /Pages 2 0 R >>",
                       "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>",
                       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"});
}

QByteArray PdfFixture::deepPageTree(int levels)
{
    // Object 1 is the catalog, 2 … levels + 1 the nested nodes, then the page.
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    // Level n becomes object n + 2, with kid n + 3 and, below the top, parent n + 1. With two
    // levels, objects 2 and 3 are nodes and the page is object 4 with parent 3.
    for (int level = 0; level < levels; ++level) {
        const QByteArray parent = level > 0 ? " /Parent " + QByteArray::number(level + 1) + " 0 R" : QByteArray();
        objects << "<< /Type /Pages /Kids [" + QByteArray::number(level + 3) + " 0 R] /Count 1" + parent + " >>";
    }
    objects << "<< /Type /Page /Parent " + QByteArray::number(levels + 1) + " 0 R /MediaBox [0 0 612 792] >>";
    return serialised(objects);
}

bool PdfFixture::write(const QString &path) const
{
    return writeFile(path, bytes());
}

PdfFixture PdfFixture::singlePage(const QByteArray &width, const QByteArray &height, int rotate)
{
    PdfFixture fixture;
    fixture.pages = {PdfPage{width, height, rotate, std::nullopt}};
    return fixture;
}

} // namespace glimora::test
