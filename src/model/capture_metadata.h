#pragma once

#include "foundation/date.h"
#include "foundation/json.h"
#include "model/capture_kind.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace glimora {

// What the user adds to one capture beyond the file itself. A plain value
// without an identifier: the metadata store keys it by capture id and never
// keeps a record equal to the default one.
struct CaptureMetadata {
    bool isFavorite = false;
    // In the order they were added; the record accepts any text and repeats,
    // the store keeps tags unique ignoring letter case.
    QStringList tags;
    QString notes;
    // As the user entered it; not validated.
    QString sourceURL;
    // Normally a plain viewport label ("Phone · 390 × 844"); other text is kept.
    QString viewport;
    // Chosen by hand; overrides the inferred kind in the kind filters.
    std::optional<CaptureKind> kind;
    std::optional<Date> lastViewedAt;
    // Upper-case UUID texts of the rules that already ran on this capture.
    QStringList appliedRuleIDs;

    bool isDefault() const;

    // The JSON form, dates as seconds since 2001. Absent and null keys give
    // the defaults; "kind" absorbs any bad value (it becomes absent); every
    // other wrong type throws DecodingError for the first such key in field
    // order. Unknown keys are ignored.
    static CaptureMetadata fromJson(const Json &value, const QString &codingPath = {});
    // Always writes the six plain keys; "kind" and "lastViewedAt" only when
    // present, never as null.
    Json toJson() const;

    // All eight fields; texts compare canonically (NFC), letter case counts,
    // list order counts, dates to full precision.
    friend bool operator==(const CaptureMetadata &a, const CaptureMetadata &b);
};

// Canonical equivalence of two texts: equal after NFC normalisation.
bool canonicallyEqual(const QString &a, const QString &b);
bool canonicallyEqual(const QStringList &a, const QStringList &b);

} // namespace glimora
