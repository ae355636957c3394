/*
 * Provides the sample image for each tile and step. A loader turns a resource name into an image,
 * buildList() calls it to make one list per size, and screenshot() hands out pointers into those
 * lists. The bundled loader decodes on worker threads, while each list is assembled on the thread
 * that first asks for it. Finished lists are not changed again, so the pointers hold as long as
 * the StoryScreenshots object does.
 */
#include "ui/onboarding/story_screenshots.h"

#include "ui/vector/artwork_resources.h"

#include <QFuture>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <memory>

namespace glimora {

const std::map<int, int> &StoryScreenshots::thumbnailSizes()
{
    static const std::map<int, int> sizes{{1, 384}, {2, 576}};
    return sizes;
}

const QStringList &StoryScreenshots::resourceNames()
{
    static const QStringList names{
        QStringLiteral("fennick_001"),      QStringLiteral("tessoma_001"),      QStringLiteral("orvanto_001 (1)"),
        QStringLiteral("quillabe_001"),     QStringLiteral("tessoma_001"),      QStringLiteral("orvanto_001"),
        QStringLiteral("quillabe_001 (1)"), QStringLiteral("orvanto_001"),      QStringLiteral("brisolet_001"),
    };
    return names;
}

StoryScreenshots::StoryScreenshots(Loader loader) : loader_(std::move(loader)) {}

StoryScreenshots &StoryScreenshots::shared()
{
    static StoryScreenshots screenshots;
    return screenshots;
}

namespace {

// The bundled samples of one loader, each decoded once on a worker thread,
// where its full-size image and its thumbnails are made too; the first
// request starts all of them at once, so the seven files decode side by
// side instead of one after another, and nothing is decoded twice.
class DecodedSamples {
public:
    // A sample's images: full size, and by the longer side of a thumbnail.
    struct Renditions {
        QImage decoded;
        QImage full;
        std::map<int, QImage> thumbnails;
    };

    // Starts the decoding if nobody has yet, waits for the one sample asked for and picks the
    // rendition that fits the request.
    StoryScreenshots::Image image(const QString &name, int maxPixelSize, bool fullSize)
    {
        QFuture<Renditions> decoding;
        {
            // The lock covers only the map. Waiting happens after it is released, so a caller
            // waiting for one sample does not hold up callers asking for others.
            const std::lock_guard lock(mutex_);
            // An empty map means that decoding has not begun; the first caller fills it for all
            // names under the lock, so later callers find it filled.
            if (decoding_.isEmpty()) {
                // Must come before the workers start, as they open ":/samples/" paths.
                registerArtworkResources();
                for (const QString &each : StoryScreenshots::resourceNames())
                    if (!decoding_.contains(each))
                        decoding_.insert(each, QtConcurrent::run(decode, each));
            }
            decoding = decoding_.value(name);
        }
        const Renditions renditions = decoding.isValid() ? decoding.result() : decode(name);
        if (renditions.decoded.isNull())
            return std::nullopt;
        // An image is never enlarged: one of 300 × 200 asked for at 384 comes back at full size.
        // decode() makes no thumbnail in that case either, so the two conditions must agree.
        if (fullSize || std::max(renditions.decoded.width(), renditions.decoded.height()) <= maxPixelSize)
            return renditions.full;
        // The sizes in thumbnailSizes() are ready made; another size is scaled here, on the
        // caller's thread, and is not kept.
        const auto made = renditions.thumbnails.find(maxPixelSize);
        return made != renditions.thumbnails.end() ? made->second : thumbnail(renditions.decoded, maxPixelSize);
    }

private:
    // Scaled as the image reader scales a PNG it is asked to shrink, and in
    // the format the painter blends fastest.
    static QImage thumbnail(const QImage &decoded, int maxPixelSize)
    {
        // The inner call works out the target size, so 1440 × 900 at 384 gives 384 × 240, and the
        // outer one scales to exactly that. It would enlarge a smaller image, which is why callers
        // compare sizes first.
        return decoded
            .scaled(decoded.size().scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio,
                    Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Runs on a worker thread. It is static and touches no member, so it needs no lock.
    static Renditions decode(const QString &name)
    {
        QImageReader reader(QStringLiteral(":/samples/%1.png").arg(name));
        reader.setAutoTransform(true);
        Renditions renditions;
        renditions.decoded = reader.read();
        // The empty renditions tell image() that the read failed, which it reports as no image.
        if (renditions.decoded.isNull())
            return renditions;
        renditions.full = renditions.decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (const auto &[step, size] : StoryScreenshots::thumbnailSizes())
            if (std::max(renditions.decoded.width(), renditions.decoded.height()) > size)
                renditions.thumbnails[size] = thumbnail(renditions.decoded, size);
        return renditions;
    }

    std::mutex mutex_;
    QHash<QString, QFuture<Renditions>> decoding_;
};

} // namespace

StoryScreenshots::Loader StoryScreenshots::bundleLoader()
{
    // Shared because std::function copies its target and a class with a mutex cannot be copied.
    // Copies of the loader thus use the same decoded samples, which live until the last copy is
    // gone.
    auto samples = std::make_shared<DecodedSamples>();
    return [samples](const QString &name, int maxPixelSize, bool fullSize) {
        return samples->image(name, maxPixelSize, fullSize);
    };
}

// The list has an entry for every name, failed ones included, so that a position in it is the
// tile's index.
StoryScreenshots::ImageList StoryScreenshots::buildList(int maxPixelSize, bool fullSize) const
{
    QHash<QString, Image> read;
    ImageList list;
    list.reserve(resourceNames().size());
    for (const QString &name : resourceNames()) {
        auto found = read.constFind(name);
        // A failed read is remembered too, so a second tile with the same name does not try it
        // again.
        if (found == read.constEnd())
            found = read.insert(name, loader_(name, maxPixelSize, fullSize));
        list.push_back(*found);
    }
    return list;
}

const StoryScreenshots::ImageList &StoryScreenshots::fullSize()
{
    // A thread arriving during the build waits for it. The 0 is unused by the bundled loader,
    // since the flag asks for full size.
    std::call_once(fullSizeOnce_, [this] { fullSize_ = buildList(0, true); });
    return fullSize_;
}

void StoryScreenshots::buildThumbnails()
{
    // One flag covers all sizes, so the map is complete before screenshot() searches it without a
    // lock.
    std::call_once(thumbnailsOnce_, [this] {
        for (const auto &[step, size] : thumbnailSizes())
            thumbnails_[step] = buildList(size, false);
    });
}

const QImage *StoryScreenshots::screenshot(int index, int step)
{
    buildThumbnails();
    // Step 0 has no entry in the map and goes on to the full-size list, as does a tile whose
    // thumbnail is missing.
    if (const auto list = thumbnails_.find(step); list != thumbnails_.end()) {
        if (index >= 0 && index < int(list->second.size()) && list->second[size_t(index)])
            return &*list->second[size_t(index)];
    }
    const ImageList &full = fullSize();
    if (index >= 0 && index < int(full.size()) && full[size_t(index)])
        return &*full[size_t(index)];
    return nullptr;
}

void StoryScreenshots::warm()
{
    buildThumbnails();
    fullSize();
}

} // namespace glimora
