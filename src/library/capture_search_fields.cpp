/*
 * Collects the texts a capture is searched by and folds their case for matching. The file part and
 * the metadata part are built separately, and captureSearchFields joins them by position, so it
 * relies on the order of both. Folding writes to the end of a caller's string.
 */
#include "library/capture_search_fields.h"

#include <QChar>

namespace glimora {

QStringList fileSearchFields(const Capture &capture)
{
    return {capture.filename, capture.projectName.value_or(QString()),
            capture.downloadedFrom ? capture.downloadedFrom->host() : QString()};
}

QStringList metadataSearchFields(const CaptureMetadata &metadata)
{
    QStringList fields;
    fields.reserve(1 + metadata.tags.size());
    fields.append(metadata.sourceURL);
    fields.append(metadata.tags);
    return fields;
}

QStringList captureSearchFields(const Capture &capture, const CaptureMetadata &metadata)
{
    const QStringList file = fileSearchFields(capture);
    const QStringList stored = metadataSearchFields(metadata);
    // In the order a person reads them: name, project, source URL, host, tags.
    QStringList fields{file[0], file[1], stored[0], file[2]};
    // The source URL at index 0 is already placed above, so only the tags follow.
    fields.append(stored.mid(1));
    return fields;
}

void appendCaseFoldedForSearch(QString &out, QStringView text)
{
    // Each code unit folds to one code unit, so the output grows by exactly the size of the text.
    // The text must not view `out` itself, whose storage the resize may replace.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    QChar *folded = out.data() + start;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        // A surrogate without its partner takes the other branch and is handled as a single unit.
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            const char32_t codePoint = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, text[i + 1]));
            // Folding never leaves the supplementary planes, so the pair
            // stays a pair.
            folded[i] = QChar(QChar::highSurrogate(codePoint));
            folded[i + 1] = QChar(QChar::lowSurrogate(codePoint));
            ++i;
        } else {
            folded[i] = unit.toCaseFolded();
        }
    }
}

QString caseFoldedForSearch(QStringView text)
{
    QString folded;
    appendCaseFoldedForSearch(folded, text);
    return folded;
}

} // namespace glimora
