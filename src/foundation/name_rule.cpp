#include "foundation/name_rule.h"

#include "foundation/localization.h"

namespace glimora::NameRule {

namespace {

// Characters that change how the text around them shows or that break it
// over lines, while showing nothing themselves. The two joiners stay: emoji
// sequences and several scripts need them to draw correctly.
bool isHidden(char32_t codePoint)
{
    if (codePoint == 0x200C || codePoint == 0x200D)
        return false;
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Whether the character draws nothing a reader could tell apart: spaces,
// the joiners, and the letters that are drawn as blanks.
bool isBlank(char32_t codePoint)
{
    switch (codePoint) {
    case 0x200C: // zero-width non-joiner
    case 0x200D: // zero-width joiner
    case 0x115F: // Hangul choseong filler
    case 0x1160: // Hangul jungseong filler
    case 0x3164: // Hangul filler
    case 0xFFA0: // halfwidth Hangul filler
    case 0x2800: // Braille pattern blank
        return true;
    default:
        return QChar::isSpace(codePoint);
    }
}

} // namespace

QString normalized(const QString &name)
{
    return name.trimmed().normalized(QString::NormalizationForm_C);
}

std::optional<Fault> faultOf(const QString &normalizedName, qsizetype extraBytes)
{
    bool showsSomething = false;
    bool hasHidden = false;
    const qsizetype length = normalizedName.size();
    for (qsizetype index = 0; index < length; ++index) {
        const QChar unit = normalizedName.at(index);
        char32_t codePoint = unit.unicode();
        if (unit.isHighSurrogate() && index + 1 < length && normalizedName.at(index + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, normalizedName.at(index + 1));
            ++index;
        }
        if (isHidden(codePoint))
            hasHidden = true;
        else if (!isBlank(codePoint))
            showsSomething = true;
    }
    if (!showsSomething)
        return Fault::blank;
    if (hasHidden)
        return Fault::hiddenCharacters;
    if (normalizedName.toUtf8().size() + extraBytes > maximumBytes)
        return Fault::tooLong;
    return std::nullopt;
}

QString description(Fault fault)
{
    switch (fault) {
    case Fault::blank:
        return localize(QStringLiteral("Please enter a name."));
    case Fault::hiddenCharacters:
        return localize(QStringLiteral("Please enter a name without line breaks, control characters or invisible formatting characters."));
    case Fault::tooLong:
        return localize(QStringLiteral("This name is too long. Please enter a shorter name."));
    }
    return QString();
}

bool sameName(const QString &a, const QString &b)
{
    return normalized(a).compare(normalized(b), Qt::CaseInsensitive) == 0;
}

} // namespace glimora::NameRule
