/*
 * Maps browser viewports to labels and back. Preset sizes and plain titles come from info(), which
 * feeds the preset factory, plainTitle and the size functions; label() and localizedLabel() share
 * labelText and differ in the title they pass. parse() reverses label(): it compares the text with
 * the preset labels first, then gathers runs of numeric characters and takes the first two valid
 * integers.
 */
#include "model/capture_viewport.h"

#include "foundation/localization.h"

#include <QHashFunctions>
#include <QTextBoundaryFinder>
#include <limits>
#include <unicode/uchar.h>

namespace glimora {

using ::qHash;

namespace {

struct PresetInfo {
    qint64 width;
    qint64 height;
    const char *title;
};

// Both desktop presets share one title, so their labels differ by size alone.
PresetInfo info(CaptureViewport::Preset preset)
{
    switch (preset) {
    case CaptureViewport::Preset::phone:
        return {390, 844, "Phone"};
    case CaptureViewport::Preset::tablet:
        return {820, 1180, "Tablet"};
    case CaptureViewport::Preset::desktop1440:
        return {1440, 900, "Desktop"};
    case CaptureViewport::Preset::desktop1920:
        return {1920, 1080, "Desktop"};
    }
    return {0, 0, ""};
}

// "Title · W × H" with U+00B7 and U+00D7; numbers never grouped or localised.
QString labelText(const QString &title, qint64 width, qint64 height)
{
    return title + QStringLiteral(" \u00B7 ") + QString::number(width) + QStringLiteral(" \u00D7 ")
        + QString::number(height);
}

// A grapheme counts as numeric when its first code point has any Unicode
// numeric type (decimal digits of every script, fractions, Roman numerals…).
bool isNumeric(QStringView grapheme)
{
    if (grapheme.isEmpty())
        return false;
    // Code points above U+FFFF take two UTF-16 units, so a surrogate pair is joined before the
    // lookup.
    const char32_t codePoint = grapheme.size() > 1 && grapheme[0].isHighSurrogate() && grapheme[1].isLowSurrogate()
        ? QChar::surrogateToUcs4(grapheme[0], grapheme[1])
        : grapheme[0].unicode();
    return u_getIntPropertyValue(UChar32(codePoint), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// Only runs of ASCII digits that fit a signed 64-bit integer count.
std::optional<qint64> asciiInteger(QStringView run)
{
    qint64 value = 0;
    for (QChar c : run) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - '0';
        // Tests before multiplying, so the sum cannot overflow: after 922337203685477580 a digit 7
        // still fits, while 8 is refused.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

CaptureViewport CaptureViewport::preset(Preset preset)
{
    const PresetInfo i = info(preset);
    return CaptureViewport(preset, i.width, i.height);
}

CaptureViewport CaptureViewport::custom(qint64 width, qint64 height)
{
    // The size is not checked here; parse() does its own test for at least 1.
    return CaptureViewport(std::nullopt, width, height);
}

QString CaptureViewport::label() const
{
    return labelText(preset_ ? plainTitle(*preset_) : QStringLiteral("Custom"), width_, height_);
}

QString CaptureViewport::localizedLabel() const
{
    return labelText(preset_ ? title(*preset_) : localize(QStringLiteral("Custom")), width_, height_);
}

std::optional<CaptureViewport> CaptureViewport::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    // Canonically equivalent spellings of a preset label count as that label.
    const QString normalized = trimmed.normalized(QString::NormalizationForm_C);
    for (Preset candidate : allCases<Preset>()) {
        // "Phone · 390 × 844" returns the preset here, while "Custom · 390 × 844" falls through
        // and becomes a custom size.
        const CaptureViewport value = preset(candidate);
        if (normalized == value.label())
            return value;
    }

    // A run is kept or dropped whole: "12½ 800 600" gives the runs "12½", "800" and "600"; the
    // first is not all ASCII digits, so the result is 800 × 600.
    std::vector<qint64> numbers;
    QString run;
    auto finishRun = [&] {
        if (!run.isEmpty()) {
            if (const auto number = asciiInteger(run))
                numbers.push_back(*number);
            run.clear();
        }
    };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    qsizetype start = 0;
    while (start < trimmed.size()) {
        qsizetype end = finder.toNextBoundary();
        // toNextBoundary returns -1 when it finds no further boundary; taking the rest of the text
        // keeps the loop moving forward.
        if (end <= start)
            end = trimmed.size();
        const QStringView grapheme = QStringView(trimmed).mid(start, end - start);
        if (isNumeric(grapheme))
            run += grapheme;
        else
            finishRun();
        start = end;
    }
    // Text that ends in a number has no following character to close its last run.
    finishRun();

    if (numbers.size() >= 2 && numbers[0] >= 1 && numbers[1] >= 1)
        return custom(numbers[0], numbers[1]);
    return std::nullopt;
}

qint64 presetWidth(CaptureViewport::Preset preset)
{
    return info(preset).width;
}

qint64 presetHeight(CaptureViewport::Preset preset)
{
    return info(preset).height;
}

QString plainTitle(CaptureViewport::Preset preset)
{
    return QString::fromLatin1(info(preset).title);
}

QString title(CaptureViewport::Preset preset)
{
    switch (preset) {
    case CaptureViewport::Preset::phone:
        return localize(QStringLiteral("Phone"));
    case CaptureViewport::Preset::tablet:
        return localize(QStringLiteral("Tablet"));
    case CaptureViewport::Preset::desktop1440:
    case CaptureViewport::Preset::desktop1920:
        return localizeWithDefault(QStringLiteral("DesktopViewport"), QStringLiteral("Desktop"));
    }
    return {};
}

size_t qHash(const CaptureViewport &viewport, size_t seed)
{
    // -1 is no preset's value, so a custom size hashes with a key of its own, in line with
    // operator==.
    const int presetKey = viewport.presetValue() ? int(*viewport.presetValue()) : -1;
    return qHashMulti(seed, presetKey, viewport.width(), viewport.height());
}

} // namespace glimora
