#pragma once

#include "foundation/json.h"
#include "model/capture.h"
#include "model/capture_format.h"
#include "model/capture_shape.h"
#include "foundation/text_enum.h"

#include <QString>
#include <optional>
#include <variant>

namespace glimora {

// The one condition of a capture rule (CaptureRule::Condition).
class CaptureRuleCondition {
public:
    // The cases without their payloads, for the rule editor's picker.
    enum class Kind { sourceDomainEquals, sourceDomainContains, isDesktopScreenshot, formatIs, shapeIs, fileSizeGreaterThanMB };

    // A domain or URL as the user typed it; matched against the normalised host.
    static CaptureRuleCondition sourceDomainEquals(const QString &domain);
    // A piece of a host name.
    static CaptureRuleCondition sourceDomainContains(const QString &text);
    static CaptureRuleCondition isDesktopScreenshot();
    static CaptureRuleCondition formatIs(CaptureFormat format);
    static CaptureRuleCondition shapeIs(CaptureShape shape);
    // Megabytes of 1,000,000 bytes.
    static CaptureRuleCondition fileSizeGreaterThanMB(qint64 megabytes);

    // isDesktopScreenshot.
    CaptureRuleCondition();

    Kind kind() const { return kind_; }
    // The payload of each case; a neutral value for the other cases.
    QString text() const;
    CaptureFormat format() const;
    CaptureShape shape() const;
    qint64 megabytes() const;

    // One lower-case line in the interface language ("source domain is …").
    QString summary() const;
    // Whether the payload is good enough to run: a non-blank domain text and
    // a positive size; the other cases always.
    bool isUsable() const;

    // Whether the capture satisfies the condition, given the capture's source
    // host (absent when it has none). Pure; safe on any thread.
    bool matches(const Capture &capture, const std::optional<QString> &host) const;

    // The same test made ready for many captures: the rule's own text is
    // normalised once rather than per capture.
    class Matcher {
    public:
        explicit Matcher(const CaptureRuleCondition &condition);
        // Whether the test reads the source host, so that callers can skip
        // working it out for the conditions that do not.
        bool needsHost() const;
        bool matches(const Capture &capture, const std::optional<QString> &host) const;

    private:
        Kind kind_;
        // The normalised domain of sourceDomainEquals; the trimmed,
        // lower-cased text of sourceDomainContains.
        std::optional<QString> hostText_;
        CaptureFormat format_;
        CaptureShape shape_;
        // Bytes of fileSizeGreaterThanMB; absent when nothing can exceed it.
        std::optional<qint64> sizeThreshold_;
    };

    // The single-key form: {"<case>": {"_0": payload}}, or {"<case>": {}} for
    // isDesktopScreenshot (any object accepted on reading). Keys that name no
    // case are ignored; anything but exactly one case key fails with
    // "Invalid number of keys found, expected one.".
    static CaptureRuleCondition fromJson(const Json &value, const QString &codingPath = {});
    Json toJson() const;

    // Same case and equal payloads (texts compared canonically).
    friend bool operator==(const CaptureRuleCondition &a, const CaptureRuleCondition &b);

private:
    using Payload = std::variant<std::monostate, QString, CaptureFormat, CaptureShape, qint64>;
    CaptureRuleCondition(Kind kind, Payload payload);

    Kind kind_;
    Payload payload_;
};

template <> struct TextEnum<CaptureRuleCondition::Kind> {
    using K = CaptureRuleCondition::Kind;
    static constexpr const char *typeName = "Kind";
    static constexpr std::array allCases{K::sourceDomainEquals, K::sourceDomainContains, K::isDesktopScreenshot,
                                         K::formatIs,           K::shapeIs,              K::fileSizeGreaterThanMB};
    static constexpr std::array<const char *, 6> rawValues{"sourceDomainEquals", "sourceDomainContains",
                                                           "isDesktopScreenshot", "formatIs",
                                                           "shapeIs", "fileSizeGreaterThanMB"};
};

// The picker title in the interface language ("Source domain is").
QString title(CaptureRuleCondition::Kind kind);

} // namespace glimora
