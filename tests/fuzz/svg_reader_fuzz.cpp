// Feeds arbitrary bytes to the SVG reader: the document parser and, with the
// same bytes as text, the path-data parser on its own.

#include "ui/vector/svg_document.h"
#include "ui/vector/svg_path_parser.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)glimora::SVGDocument::parse(bytes);
    (void)glimora::SVGPathParser::parse(QString::fromUtf8(bytes));
    return 0;
}
