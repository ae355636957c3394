#include "model/capture_text_limits.h"

#include "foundation/localization.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace glimora::CaptureTextLimits {

namespace {

QString localNumber(qsizetype number)
{
    return Localization::shared().locale().toString(qlonglong(number));
}

} // namespace

qsizetype wholeCharacterEnd(const QString &text, qsizetype position)
{
    if (position <= 0)
        return 0;
    if (position >= text.size())
        return text.size();
    // Whether a cluster breaks before `position` depends on what comes
    // before it and on the code point there (two units); the rest of a long
    // text is not read.
    const qsizetype read = std::min(text.size(), position + 2);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), read);
    finder.setPosition(position);
    if (finder.isAtBoundary())
        return position;
    return std::max<qsizetype>(finder.toPreviousBoundary(), 0);
}

QString cutToLength(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    return text.left(wholeCharacterEnd(text, length));
}

qsizetype cutStartOfChange(const QString &text, qsizetype changeStart, qsizetype changeEnd,
                           qsizetype maximumLength)
{
    const qsizetype excess = text.size() - maximumLength;
    const qsizetype removable = std::min(excess, changeEnd - changeStart);
    if (removable <= 0)
        return changeEnd;
    // A cut inside a character that came in leaves all of it out; one that
    // would reach into the character before the change stops at the change.
    return std::max(changeStart, wholeCharacterEnd(text, changeEnd - removable));
}

QString limitedTag(const QString &tag)
{
    return cutToLength(tag, maximumTagLength);
}

QString notesCutNote()
{
    return localize(QStringLiteral("Notes can hold up to %@ characters. The rest was left out."),
                    { localNumber(maximumNotesLength) });
}

QString tagCutNote()
{
    return localize(QStringLiteral("Tags can hold up to %@ characters. The rest was left out."),
                    { localNumber(maximumTagLength) });
}

} // namespace glimora::CaptureTextLimits
