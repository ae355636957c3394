#include "library/capture_search_fields.h"

#include <QChar>

namespace glimora {

QStringList captureSearchFields(const Capture &capture, const CaptureMetadata &metadata)
{
    QStringList fields;
    fields.reserve(4 + metadata.tags.size());
    fields.append(capture.filename);
    fields.append(capture.projectName.value_or(QString()));
    fields.append(metadata.sourceURL);
    fields.append(capture.downloadedFrom ? capture.downloadedFrom->host() : QString());
    fields.append(metadata.tags);
    return fields;
}

void appendCaseFoldedForSearch(QString &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    QChar *folded = out.data() + start;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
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
