#include "foundation/name_rule.h"

#include "foundation/localization.h"

#include <QList>

namespace glimora::NameRule {

namespace {

// Characters that change how the text around them shows or that break it
// over lines, while showing nothing themselves, and the noncharacters, which
// are for a program's own use and never part of text. The two joiners stay:
// emoji sequences and several scripts need them to draw correctly.
bool isHidden(char32_t codePoint)
{
    if (codePoint == 0x200C || codePoint == 0x200D)
        return false;
    if ((codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFE) == 0xFFFE)
        return true;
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

// Whether the character draws nothing a reader could tell apart on its own:
// spaces, the joiners, the letters that are drawn as blanks, and the marks
// that only change the character before them (accents, variation
// selectors, the grapheme joiner).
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
        break;
    }
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return QChar::isSpace(codePoint);
    }
}

constexpr char32_t blackFlag = 0x1F3F4;
constexpr char32_t firstTagCharacter = 0xE0020;
constexpr char32_t cancelTag = 0xE007F;

// The code points of a name, whole: a surrogate pair is one, a lone
// surrogate stays itself (and is hidden).
QList<char32_t> codePointsOf(const QString &text)
{
    QList<char32_t> codePoints;
    codePoints.reserve(text.size());
    const qsizetype length = text.size();
    for (qsizetype index = 0; index < length; ++index) {
        const QChar unit = text.at(index);
        if (unit.isHighSurrogate() && index + 1 < length && text.at(index + 1).isLowSurrogate()) {
            codePoints.append(QChar::surrogateToUcs4(unit, text.at(index + 1)));
            ++index;
        } else {
            codePoints.append(unit.unicode());
        }
    }
    return codePoints;
}

// How many code points from `start` form the tag of an emoji tag sequence
// (the flags of England, Scotland and Wales): tag characters after the
// black flag, ended by the cancel tag. 0 when none starts there. Tag
// characters anywhere else are invisible formatting.
qsizetype emojiTagLength(const QList<char32_t> &codePoints, qsizetype start)
{
    if (start == 0 || codePoints.at(start - 1) != blackFlag)
        return 0;
    qsizetype index = start;
    while (index < codePoints.size() && codePoints.at(index) >= firstTagCharacter && codePoints.at(index) < cancelTag)
        ++index;
    if (index == start || index == codePoints.size() || codePoints.at(index) != cancelTag)
        return 0;
    return index + 1 - start;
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
    const QList<char32_t> codePoints = codePointsOf(normalizedName);
    for (qsizetype index = 0; index < codePoints.size(); ++index) {
        const char32_t codePoint = codePoints.at(index);
        if (const qsizetype tag = emojiTagLength(codePoints, index)) {
            index += tag - 1;
            continue;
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
