/*
 * Compares, decodes and encodes the user's additions to a capture. Record equality rests on the
 * canonical text comparison, which first tries plain equality and then normalises just the stretch
 * where two texts differ. Decoding fills gaps with defaults, so a record that leaves out its
 * optional keys reads back with those fields absent.
 */
#include "model/capture_metadata.h"

#include <algorithm>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace glimora {

namespace {

const icu::Normalizer2 *composedForm()
{
    // Looked up once, on the first call, and shared from then on; a failed lookup is remembered as
    // null, which sends canonicallyEqual to Qt's own normalisation. ICU owns the instance, so it
    // must not be deleted.
    static const icu::Normalizer2 *const form = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2 *instance = icu::Normalizer2::getNFCInstance(status);
        return U_SUCCESS(status) ? instance : nullptr;
    }();
    return form;
}

// Whether the text before `index` and the text from it normalise apart: the
// character there never combines with or reorders against what precedes it.
bool normalizesApartAt(const icu::Normalizer2 &form, const QString &text, qsizetype index)
{
    // Both ends of a text count as boundaries, so the widening loops in canonicallyEqual can stop
    // there.
    if (index <= 0 || index >= text.size())
        return true;
    const QChar unit = text.at(index);
    // A cut here could split a surrogate pair and hand half a character to the normaliser.
    if (unit.isLowSurrogate())
        return false;
    char32_t codePoint = unit.unicode();
    if (unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
        codePoint = QChar::surrogateToUcs4(unit, text.at(index + 1));
    return form.hasBoundaryBefore(UChar32(codePoint));
}

icu::UnicodeString composed(const icu::Normalizer2 &form, const QString &text, qsizetype from, qsizetype to)
{
    // The false says that the piece is not null-terminated; this constructor aliases the QString's
    // buffer instead of copying it, so `text` must outlive `piece`.
    const icu::UnicodeString piece(false, reinterpret_cast<const UChar *>(text.constData() + from), int32_t(to - from));
    UErrorCode status = U_ZERO_ERROR;
    return form.normalize(piece, status);
}

} // namespace

bool canonicallyEqual(const QString &a, const QString &b)
{
    // The plain comparison settles nearly every case without allocating.
    if (a == b)
        return true;
    const icu::Normalizer2 *form = composedForm();
    if (!form)
        return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
    // Only the part where the two differ is normalised, widened to where
    // normalisation treats the text on either side apart: a keystroke in long
    // notes costs the same at any length (normalising all of a decomposed
    // text takes time growing faster than its length).
    const qsizetype shorter = std::min(a.size(), b.size());
    // Example: "cafe" + U+0301 + "s" against "caf" + U+00E9 + "s" shares "caf" in front (start 3)
    // and "s" behind (shared 1), leaving e + U+0301 to compare with U+00E9, which are equal once
    // composed.
    qsizetype start = 0;
    while (start < shorter && a.at(start) == b.at(start))
        ++start;
    qsizetype shared = 0;
    // Limited to what the prefix left over, so the two shared parts never overlap: "aa" and "aaa"
    // have start 2 and shared 0.
    while (shared < shorter - start && a.at(a.size() - 1 - shared) == b.at(b.size() - 1 - shared))
        ++shared;
    // One index serves both texts because everything before it is identical. If they differ only
    // in the accent after an "e", the accent is no boundary and start moves back to take in the
    // "e".
    while (start > 0 && !(normalizesApartAt(*form, a, start) && normalizesApartAt(*form, b, start)))
        --start;
    qsizetype endA = a.size() - shared;
    qsizetype endB = b.size() - shared;
    // The ends may differ but advance together, since the same number of shared units follows
    // each; both therefore reach the end of their text at once.
    while (endA < a.size() && !(normalizesApartAt(*form, a, endA) && normalizesApartAt(*form, b, endB))) {
        ++endA;
        ++endB;
    }
    return composed(*form, a, start, endA) == composed(*form, b, start, endB);
}

bool canonicallyEqual(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!canonicallyEqual(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool CaptureMetadata::isDefault() const
{
    // A new field has to be added here as well as to operator==, or a record that holds nothing
    // else would pass for a default one.
    return !isFavorite && tags.isEmpty() && notes.isEmpty() && sourceURL.isEmpty() && viewport.isEmpty() && !kind
        && !lastViewedAt && appliedRuleIDs.isEmpty();
}

bool operator==(const CaptureMetadata &a, const CaptureMetadata &b)
{
    return a.isFavorite == b.isFavorite && canonicallyEqual(a.tags, b.tags) && canonicallyEqual(a.notes, b.notes)
        && canonicallyEqual(a.sourceURL, b.sourceURL) && canonicallyEqual(a.viewport, b.viewport) && a.kind == b.kind
        && a.lastViewedAt == b.lastViewedAt && canonicallyEqual(a.appliedRuleIDs, b.appliedRuleIDs);
}

namespace {

Json stringArray(const QStringList &list)
{
    // Starts as an array so that an empty list is written as [] and not as null.
    Json array = Json::array();
    for (const QString &text : list)
        array.push_back(text.toStdString());
    return array;
}

} // namespace

CaptureMetadata CaptureMetadata::fromJson(const Json &value, const QString &codingPath)
{
    const Json &object = json::requireObject(value, codingPath);
    CaptureMetadata record;
    record.isFavorite = json::decodeIfPresent<bool>(object, "isFavorite", codingPath).value_or(false);
    record.tags = json::decodeIfPresent<QStringList>(object, "tags", codingPath).value_or(QStringList());
    record.notes = json::decodeIfPresent<QString>(object, "notes", codingPath).value_or(QString());
    record.sourceURL = json::decodeIfPresent<QString>(object, "sourceURL", codingPath).value_or(QString());
    record.viewport = json::decodeIfPresent<QString>(object, "viewport", codingPath).value_or(QString());
    // A kind written by another version (or by hand) must not cost the user
    // the rest of the record.
    if (const auto it = object.find("kind"); it != object.end() && it->is_string())
        record.kind = fromRaw<CaptureKind>(QString::fromStdString(it->get_ref<const std::string &>()));
    // Null counts as absent, but any other value goes to the date decoder with the key's full
    // path, so that an error can name it.
    if (const auto it = object.find("lastViewedAt"); it != object.end() && !it->is_null())
        record.lastViewedAt = json::asReferenceDate(*it, json::joinPath(codingPath, QStringLiteral("lastViewedAt")));
    record.appliedRuleIDs = json::decodeIfPresent<QStringList>(object, "appliedRuleIDs", codingPath).value_or(QStringList());
    return record;
}

Json CaptureMetadata::toJson() const
{
    Json object = Json::object();
    object["isFavorite"] = isFavorite;
    object["tags"] = stringArray(tags);
    object["notes"] = notes.toStdString();
    object["sourceURL"] = sourceURL.toStdString();
    object["viewport"] = viewport.toStdString();
    // The qualified name is needed because inside this member the plain name toJson finds the
    // member and hides the free function.
    if (kind)
        object["kind"] = glimora::toJson(*kind);
    if (lastViewedAt)
        object["lastViewedAt"] = lastViewedAt->secondsSinceReferenceDate();
    object["appliedRuleIDs"] = stringArray(appliedRuleIDs);
    return object;
}

} // namespace glimora
