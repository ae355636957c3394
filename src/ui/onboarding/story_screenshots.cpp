#include "ui/onboarding/story_screenshots.h"

#include "ui/vector/artwork_resources.h"

#include <QImageReader>
#include <algorithm>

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

StoryScreenshots::Loader StoryScreenshots::bundleLoader()
{
    return [](const QString &name, int maxPixelSize, bool fullSize) -> Image {
        registerArtworkResources();
        QImageReader reader(QStringLiteral(":/samples/%1.png").arg(name));
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (!size.isValid())
            return std::nullopt;
        if (!fullSize && std::max(size.width(), size.height()) > maxPixelSize)
            reader.setScaledSize(size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio));
        QImage image = reader.read();
        if (image.isNull())
            return std::nullopt;
        // Decoded now and in the format the painter blends fastest.
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
}

StoryScreenshots::ImageList StoryScreenshots::buildList(int maxPixelSize, bool fullSize) const
{
    QHash<QString, Image> read;
    ImageList list;
    list.reserve(resourceNames().size());
    for (const QString &name : resourceNames()) {
        auto found = read.constFind(name);
        if (found == read.constEnd())
            found = read.insert(name, loader_(name, maxPixelSize, fullSize));
        list.push_back(*found);
    }
    return list;
}

const StoryScreenshots::ImageList &StoryScreenshots::fullSize()
{
    std::call_once(fullSizeOnce_, [this] { fullSize_ = buildList(0, true); });
    return fullSize_;
}

void StoryScreenshots::buildThumbnails()
{
    std::call_once(thumbnailsOnce_, [this] {
        for (const auto &[step, size] : thumbnailSizes())
            thumbnails_[step] = buildList(size, false);
    });
}

const QImage *StoryScreenshots::screenshot(int index, int step)
{
    buildThumbnails();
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
