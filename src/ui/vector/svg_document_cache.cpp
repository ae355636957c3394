#include "ui/vector/svg_document_cache.h"

#include "foundation/log.h"
#include "ui/vector/artwork_resources.h"

#include <QFile>
#include <QMutex>
#include <unordered_map>

namespace glimora {

namespace {

// Node-based, so the documents handed out never move.
std::unordered_map<QString, SVGDocument> &svgDocumentCache()
{
    static std::unordered_map<QString, SVGDocument> cache;
    return cache;
}

} // namespace

const SVGDocument *loadSVGDocument(const QString &name)
{
    // Held while a document is read, too: that happens once per resource.
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    auto &cache = svgDocumentCache();
    if (const auto found = cache.find(name); found != cache.end())
        return &found->second;

    registerArtworkResources();
    QFile file(QStringLiteral(":/svg/%1.svg").arg(name));
    std::optional<SVGDocument> document;
    if (file.open(QIODevice::ReadOnly))
        document = SVGDocument::parse(file.readAll());
    if (!document) {
        qCCritical(Log::library, "SVG resource %s is missing or unreadable", qUtf8Printable(name));
        return nullptr;
    }
    return &cache.emplace(name, std::move(*document)).first->second;
}

} // namespace glimora
