#pragma once

#include "platform/pdf_helper_protocol.h"

#include <QByteArray>
#include <QImage>
#include <optional>

// What the helper does with QtPdf, on the helper's side of the process
// boundary only: these calls may crash or never return on a hostile file.
namespace glimora::PdfFirstPage {

// The page count and the first page's box in points as QtPdf reports it:
// the visible box with the page's /Rotate applied.
std::optional<PdfHelperProtocol::FirstPage> read(int fileDescriptor);

// The first page laid out T pixels wide (the whole page at scale T / box
// width), of which only the top min(trunc(M × T), scaled height) rows are
// rasterised, composited onto opaque white: QtPdf leaves the background
// transparent, and a thumbnail of a page is a sheet of paper.
QImage render(int fileDescriptor, int targetWidth, double heightMultiple);

} // namespace glimora::PdfFirstPage
