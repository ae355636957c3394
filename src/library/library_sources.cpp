// Sources: every capture grouped by the website it came from, with one group
// for the Desktop and one for captures whose origin is not recorded.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "model/normalized_host.h"
#include "services/metadata_store.h"

#include <QCollator>
#include <algorithm>

namespace glimora {

namespace {

Date captureDate(const Capture &capture)
{
    if (capture.embedded && capture.embedded->capturedAt)
        return *capture.embedded->capturedAt;
    return capture.createdAt;
}

int keyRank(const SourceKey &key)
{
    switch (key.kind()) {
    case SourceKey::Case::host:
        return 0;
    case SourceKey::Case::desktop:
        return 1;
    case SourceKey::Case::unknown:
        break;
    }
    return 2;
}

} // namespace

std::optional<QString> LibraryViewModel::sourceHost(const Capture &capture) const
{
    if (const auto host = normalizedHost(metadata_->metadataFor(capture.id).sourceURL))
        return host;
    if (capture.embedded) {
        if (capture.embedded->hostname)
            return capture.embedded->hostname;
        if (capture.embedded->pageURL)
            return normalizedHost(capture.embedded->pageURL->toString(QUrl::FullyEncoded));
    }
    if (capture.downloadedFrom)
        return normalizedHost(capture.downloadedFrom->toString(QUrl::FullyEncoded));
    return std::nullopt;
}

QString LibraryViewModel::sourceDisplayName(const SourceKey &key) const
{
    switch (key.kind()) {
    case SourceKey::Case::desktop:
        return localize(QStringLiteral("Desktop Screenshots"));
    case SourceKey::Case::host:
        return key.hostName();
    case SourceKey::Case::unknown:
        break;
    }
    return localize(QStringLiteral("Unknown source"));
}

QList<LibraryViewModel::SourceGroup> LibraryViewModel::sourceGroups() const
{
    QList<SourceGroup> groups;
    QHash<SourceKey, qsizetype> indexOfKey;
    for (const QList<Capture> *list : {&captures_, &desktopCaptures_}) {
        for (const Capture &capture : *list) {
            SourceKey key = SourceKey::unknown();
            if (capture.source == CaptureSource::desktop)
                key = SourceKey::desktop();
            else if (const auto host = sourceHost(capture))
                key = SourceKey::host(*host);
            auto found = indexOfKey.constFind(key);
            if (found == indexOfKey.cend()) {
                found = indexOfKey.insert(key, groups.size());
                groups.append(SourceGroup{key, {}});
            }
            groups[*found].captures.append(capture);
        }
    }

    for (SourceGroup &group : groups) {
        std::stable_sort(group.captures.begin(), group.captures.end(),
                         [](const Capture &a, const Capture &b) { return captureDate(a) > captureDate(b); });
    }

    QCollator collator(Localization::shared().locale());
    std::stable_sort(groups.begin(), groups.end(), [&](const SourceGroup &a, const SourceGroup &b) {
        if (keyRank(a.key) != keyRank(b.key))
            return keyRank(a.key) < keyRank(b.key);
        if (a.captures.size() != b.captures.size())
            return a.captures.size() > b.captures.size();
        return collator.compare(sourceDisplayName(a.key), sourceDisplayName(b.key)) < 0;
    });
    return groups;
}

} // namespace glimora
