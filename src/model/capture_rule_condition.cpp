/*
 * Holds one rule condition as a kind plus a variant payload, tests captures against it, and
 * converts it to and from JSON. The factories pair a kind with its payload type, and the accessors
 * read the variant back without throwing. Testing goes through a Matcher, whose constructor takes
 * what it needs from the condition, so later comparisons no longer touch the condition. fromJson
 * uses the ruleCoding helpers with the case names of TextEnum, and toJson writes the same form
 * back.
 */
#include "model/capture_rule_condition.h"

#include "foundation/localization.h"
#include "model/capture_metadata.h"
#include "model/capture_proportions.h"
#include "model/capture_rule_coding.h"
#include "model/normalized_host.h"

namespace glimora {

namespace {

using Kind = CaptureRuleCondition::Kind;

// The enum value is the index, so rawValues must list the names in the order in which Kind
// declares its cases; formatIs, for instance, is index 3.
const char *caseName(Kind kind)
{
    return TextEnum<Kind>::rawValues[std::size_t(kind)];
}

const Json &payloadOf(const Json &caseObject, const QString &codingPath, Kind kind)
{
    return ruleCoding::payload(caseObject, codingPath, caseName(kind));
}

} // namespace

CaptureRuleCondition::CaptureRuleCondition()
    : CaptureRuleCondition(Kind::isDesktopScreenshot, std::monostate())
{
}

CaptureRuleCondition::CaptureRuleCondition(Kind kind, Payload payload)
    : kind_(kind)
    , payload_(std::move(payload))
{
}

CaptureRuleCondition CaptureRuleCondition::sourceDomainEquals(const QString &domain)
{
    return {Kind::sourceDomainEquals, domain};
}

CaptureRuleCondition CaptureRuleCondition::sourceDomainContains(const QString &text)
{
    return {Kind::sourceDomainContains, text};
}

CaptureRuleCondition CaptureRuleCondition::isDesktopScreenshot()
{
    // The default constructor already builds this case, with std::monostate as its payload.
    return {};
}

CaptureRuleCondition CaptureRuleCondition::formatIs(CaptureFormat format)
{
    return {Kind::formatIs, format};
}

CaptureRuleCondition CaptureRuleCondition::shapeIs(CaptureShape shape)
{
    return {Kind::shapeIs, shape};
}

CaptureRuleCondition CaptureRuleCondition::fileSizeGreaterThanMB(qint64 megabytes)
{
    return {Kind::fileSizeGreaterThanMB, megabytes};
}

QString CaptureRuleCondition::text() const
{
    // get_if gives a null pointer when the variant holds another type, so a formatIs condition
    // returns an empty text here instead of throwing.
    const auto *value = std::get_if<QString>(&payload_);
    return value ? *value : QString();
}

CaptureFormat CaptureRuleCondition::format() const
{
    const auto *value = std::get_if<CaptureFormat>(&payload_);
    // png is a filler for conditions without a format, so check kind() first. The Matcher
    // constructor relies on such fillers when it reads format and shape from a condition of
    // another kind.
    return value ? *value : CaptureFormat::png;
}

CaptureShape CaptureRuleCondition::shape() const
{
    const auto *value = std::get_if<CaptureShape>(&payload_);
    return value ? *value : CaptureShape::landscape;
}

qint64 CaptureRuleCondition::megabytes() const
{
    const auto *value = std::get_if<qint64>(&payload_);
    return value ? *value : 0;
}

QString CaptureRuleCondition::summary() const
{
    // Only the empty text stands in as "…"; blanks are shown as typed.
    const auto shown = [](const QString &text) { return text.isEmpty() ? QStringLiteral("\u2026") : text; };
    // There is no default label, so a compiler with switch warnings on points here when a case is
    // added to Kind.
    switch (kind_) {
    case Kind::sourceDomainEquals:
        return localize(QStringLiteral("source domain is %@"), {shown(text())});
    case Kind::sourceDomainContains:
        return localize(QStringLiteral("source domain contains %@"), {shown(text())});
    case Kind::isDesktopScreenshot:
        return localize(QStringLiteral("source is Desktop Screenshots"));
    case Kind::formatIs:
        return localize(QStringLiteral("file format is %@"), {formatLabel(format())});
    case Kind::shapeIs:
        return localize(QStringLiteral("orientation is %@"), {title(shape())});
    case Kind::fileSizeGreaterThanMB:
        return localize(QStringLiteral("file size is greater than %lld MB"), {qlonglong(megabytes())});
    }
    return {};
}

bool CaptureRuleCondition::isUsable() const
{
    switch (kind_) {
    case Kind::sourceDomainEquals:
    case Kind::sourceDomainContains:
        // Trimmed before the test, so a text of blanks is unusable although summary() still shows
        // it.
        return !text().trimmed().isEmpty();
    case Kind::fileSizeGreaterThanMB:
        return megabytes() > 0;
    case Kind::isDesktopScreenshot:
    case Kind::formatIs:
    case Kind::shapeIs:
        return true;
    }
    return false;
}

bool CaptureRuleCondition::matches(const Capture &capture, const std::optional<QString> &host) const
{
    // Prepares the rule's text again on each call; a loop over captures should build one Matcher
    // and reuse it.
    return Matcher(*this).matches(capture, host);
}

CaptureRuleCondition::Matcher::Matcher(const CaptureRuleCondition &condition)
    : kind_(condition.kind())
    , format_(condition.format())
    , shape_(condition.shape())
{
    switch (kind_) {
    case Kind::sourceDomainEquals:
        // The rule's text is normalised, the host is taken as given.
        hostText_ = normalizedHost(condition.text());
        break;
    case Kind::sourceDomainContains: {
        const QString needle = condition.text().trimmed().toLower();
        // An empty needle would be found in any host, so a blank text leaves hostText_ absent and
        // the condition matches nothing.
        if (!needle.isEmpty())
            hostText_ = needle;
        break;
    }
    case Kind::fileSizeGreaterThanMB: {
        const qint64 megabytes = condition.megabytes();
        // A threshold of 5 becomes 5,000,000 bytes. The product fits up to 9,223,372,036,854 MB;
        // one more overflows and sizeThreshold_ stays absent, as it does for zero or a negative
        // number.
        qint64 bytes = 0;
        // No file can be larger than a threshold beyond 64 bits.
        if (megabytes >= 1 && !__builtin_mul_overflow(megabytes, qint64(1000000), &bytes))
            sizeThreshold_ = bytes;
        break;
    }
    case Kind::isDesktopScreenshot:
    case Kind::formatIs:
    case Kind::shapeIs:
        break;
    }
}

bool CaptureRuleCondition::Matcher::needsHost() const
{
    return kind_ == Kind::sourceDomainEquals || kind_ == Kind::sourceDomainContains;
}

bool CaptureRuleCondition::Matcher::matches(const Capture &capture, const std::optional<QString> &host) const
{
    switch (kind_) {
    case Kind::sourceDomainEquals:
        // Both optionals are tested before they are dereferenced, so a capture without a host does
        // not match.
        return host && hostText_ && *host == *hostText_;
    case Kind::sourceDomainContains:
        return host && hostText_ && host->contains(*hostText_, Qt::CaseSensitive);
    case Kind::isDesktopScreenshot:
        return capture.source == CaptureSource::desktop;
    case Kind::formatIs:
        return capture.format == format_;
    case Kind::shapeIs:
        return captureHasShape(capture, shape_);
    case Kind::fileSizeGreaterThanMB:
        // Strictly greater: with 5 MB, a file of 5,000,000 bytes fails and one of 5,000,001
        // passes.
        return sizeThreshold_ && capture.fileSize > *sizeThreshold_;
    }
    return false;
}

CaptureRuleCondition CaptureRuleCondition::fromJson(const Json &value, const QString &codingPath)
{
    const auto [index, caseObject] = ruleCoding::readCase(value, TextEnum<Kind>::rawValues, codingPath);
    // readCase returns a position in rawValues, so allCases must keep the same order or a key
    // would decode as another case.
    const Kind kind = TextEnum<Kind>::allCases[index];
    const QString path = ruleCoding::payloadPath(codingPath, caseName(kind));
    switch (kind) {
    case Kind::sourceDomainEquals:
    case Kind::sourceDomainContains:
        // A blank text decodes without error here; isUsable() is what reports it.
        return {kind, json::as<QString>(payloadOf(*caseObject, codingPath, kind), path)};
    case Kind::isDesktopScreenshot:
        // The inner object's content is not looked at, so {"isDesktopScreenshot": {"_0": 1}} still
        // decodes.
        return isDesktopScreenshot();
    case Kind::formatIs:
        return formatIs(decodeTextEnum<CaptureFormat>(payloadOf(*caseObject, codingPath, kind), path));
    case Kind::shapeIs:
        return shapeIs(decodeTextEnum<CaptureShape>(payloadOf(*caseObject, codingPath, kind), path));
    case Kind::fileSizeGreaterThanMB:
        return fileSizeGreaterThanMB(json::as<qint64>(payloadOf(*caseObject, codingPath, kind), path));
    }
    return {};
}

Json CaptureRuleCondition::toJson() const
{
    const char *name = caseName(kind_);
    switch (kind_) {
    case Kind::sourceDomainEquals:
    case Kind::sourceDomainContains:
        return ruleCoding::withPayload(name, text().toStdString());
    case Kind::isDesktopScreenshot:
        return ruleCoding::withoutPayload(name);
    case Kind::formatIs:
        // The glimora:: prefix is needed because the member toJson() hides the free function
        // inside this class.
        return ruleCoding::withPayload(name, glimora::toJson(format()));
    case Kind::shapeIs:
        return ruleCoding::withPayload(name, glimora::toJson(shape()));
    case Kind::fileSizeGreaterThanMB:
        return ruleCoding::withPayload(name, megabytes());
    }
    return {};
}

bool operator==(const CaptureRuleCondition &a, const CaptureRuleCondition &b)
{
    // Comparing the variant indexes as well ensures that std::get below finds a QString in `b` and
    // cannot throw.
    if (a.kind_ != b.kind_ || a.payload_.index() != b.payload_.index())
        return false;
    if (const auto *text = std::get_if<QString>(&a.payload_))
        return canonicallyEqual(*text, std::get<QString>(b.payload_));
    return a.payload_ == b.payload_;
}

// Works from the kind alone, so unlike summary() it leaves the value out: "File size is greater
// than" against "file size is greater than 5 MB".
QString title(CaptureRuleCondition::Kind kind)
{
    switch (kind) {
    case Kind::sourceDomainEquals:
        return localize(QStringLiteral("Source domain is"));
    case Kind::sourceDomainContains:
        return localize(QStringLiteral("Source domain contains"));
    case Kind::isDesktopScreenshot:
        return localize(QStringLiteral("Source is Desktop Screenshots"));
    case Kind::formatIs:
        return localize(QStringLiteral("File format is"));
    case Kind::shapeIs:
        return localize(QStringLiteral("Orientation is"));
    case Kind::fileSizeGreaterThanMB:
        return localize(QStringLiteral("File size is greater than"));
    }
    return {};
}

} // namespace glimora
