#include "ui/kit/text_length_limit.h"

#include "model/capture_text_limits.h"

#include <algorithm>

namespace glimora {

TextLengthLimit::TextLengthLimit(qsizetype maximumLength, QObject *parent)
    : QValidator(parent), maximumLength_(maximumLength)
{
}

QValidator::State TextLengthLimit::validate(QString &input, int &position) const
{
    if (input.size() <= maximumLength_)
        return Acceptable;
    const qsizetype excess = input.size() - maximumLength_;
    const qsizetype end = position;
    if (end >= excess && CaptureTextLimits::wholeCharacterEnd(input, end) == end) {
        // The cursor ends what was just typed or pasted: that is cut.
        const qsizetype start = CaptureTextLimits::wholeCharacterEnd(input, end - excess);
        input.remove(start, end - start);
        position = int(start);
    } else {
        // Text set as a whole (the cursor before what is too much): its end.
        input = CaptureTextLimits::cutToLength(input, maximumLength_);
        position = int(std::min<qsizetype>(position, input.size()));
    }
    Q_EMIT textCut();
    return Acceptable;
}

} // namespace glimora
