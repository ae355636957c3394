#pragma once

#include <QValidator>

namespace glimora {

// Keeps a line field's text within a number of UTF-16 units, in whole
// characters: unlike QLineEdit::setMaxLength it never keeps half a surrogate
// pair or a letter without its accents. What typing, a paste or a drop
// brings past the limit is left out from its end (the text just before the
// cursor), the cursor stays where the kept text ends, and `textCut` is
// emitted so that the field's owner can say so at once.
class TextLengthLimit : public QValidator {
    Q_OBJECT
public:
    TextLengthLimit(qsizetype maximumLength, QObject *parent = nullptr);

    qsizetype maximumLength() const { return maximumLength_; }
    State validate(QString &input, int &position) const override;

Q_SIGNALS:
    void textCut() const;

private:
    qsizetype maximumLength_;
};

} // namespace glimora
