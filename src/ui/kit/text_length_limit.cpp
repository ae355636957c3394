#include "ui/kit/text_length_limit.h"

#include "model/capture_text_limits.h"

#include <QLineEdit>
#include <algorithm>

namespace glimora {

TextLengthLimit::TextLengthLimit(qsizetype maximumLength, QLineEdit *field)
    : QValidator(field), maximumLength_(maximumLength), held_(field->text())
{
    field->setValidator(this);
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { held_ = text; });
}

QValidator::State TextLengthLimit::validate(QString &input, int &position) const
{
    if (input.size() <= maximumLength_)
        return Acceptable;
    // The change replaced the middle of what the field held: the units the
    // texts share at their start and at their end were there before.
    const qsizetype shorter = std::min(input.size(), held_.size());
    qsizetype start = 0;
    while (start < shorter && input[start] == held_[start])
        ++start;
    qsizetype kept = 0;
    while (kept < shorter - start && input[input.size() - 1 - kept] == held_[held_.size() - 1 - kept])
        ++kept;
    const qsizetype end = input.size() - kept;
    const qsizetype cut = CaptureTextLimits::cutStartOfChange(input, start, end, maximumLength_);
    if (cut >= end)
        return Acceptable;
    input.remove(cut, end - cut);
    if (position >= end)
        position -= int(end - cut);
    else if (position > cut)
        position = int(cut);
    Q_EMIT textCut();
    return Acceptable;
}

} // namespace glimora
