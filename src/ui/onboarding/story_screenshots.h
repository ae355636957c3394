#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace glimora {

// The sample screenshots the welcome story's tiles show: seven bundled PNG
// files of made-up pages, by tile index. Step 0 shows them at full size;
// steps 1 and 2 show thumbnails of 384 and 576 pixels, and a thumbnail that
// could not be made falls back to the full-size image. Every image is
// decoded when its list is built, never while drawing; each list is built
// once, on first use, and kept. A file that is missing or cannot be
// decoded leaves its tiles without an image (they draw a placeholder).
class StoryScreenshots {
public:
    using Image = std::optional<QImage>;
    using ImageList = std::vector<Image>;
    // Reads one resource: its name (without ".png"), a maximum pixel size
    // for its longer side, and whether to read it at full size instead.
    using Loader = std::function<Image(const QString &name, int maxPixelSize, bool fullSize)>;

    // The thumbnail size of each step that uses thumbnails.
    static const std::map<int, int> &thumbnailSizes();
    // The resource of each tile, in tile order (tiles 1 and 4, and 5 and 7,
    // share one).
    static const QStringList &resourceNames();

    explicit StoryScreenshots(Loader loader = bundleLoader());

    // The process-wide set, read from the application's resources.
    static StoryScreenshots &shared();
    // Reads ":/samples/<name>.png", decoded at once; a thumbnail is scaled
    // down to `maxPixelSize` on its longer side. Each loader decodes every
    // sample once, all of them side by side on worker threads.
    static Loader bundleLoader();

    // The image of tile `index` in `step`, or none.
    const QImage *screenshot(int index, int step);

    // A list of one image per tile; a name met again reuses the image
    // already read for it, so each file is read once per list.
    ImageList buildList(int maxPixelSize, bool fullSize) const;

    // Builds everything now (the full-size list and every thumbnail list),
    // so the first drawing finds it ready.
    void warm();

private:
    const ImageList &fullSize();
    void buildThumbnails();

    Loader loader_;
    std::once_flag fullSizeOnce_;
    std::once_flag thumbnailsOnce_;
    ImageList fullSize_;
    std::map<int, ImageList> thumbnails_;
};

} // namespace glimora
