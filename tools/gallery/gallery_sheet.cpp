#include "gallery_sheet.h"

namespace glimora::gallery {

std::vector<GallerySheet> &gallerySheets()
{
    static std::vector<GallerySheet> sheets;
    return sheets;
}

} // namespace glimora::gallery
