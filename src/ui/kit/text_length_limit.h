#pragma once

#include <QValidator>

class QLineEdit;

namespace glimora {

// Keeps a line field's text within a number of UTF-16 units, in whole
// characters: unlike QLineEdit::setMaxLength it never keeps half a surrogate
// pair or a letter without its accents. What typing, a paste or a drop
// brings past the limit is left out from its end, never what the field held
// before (a typed accent or joiner is left out, not the letter before it),
// the cursor stays where the kept text ends, and `textCut` is emitted so
// that the field's owner can say so at once.
class TextLengthLimit : public QValidator {
    Q_OBJECT
public:
    // Becomes `field`'s validator.
    TextLengthLimit(qsizetype maximumLength, QLineEdit *field);

    qsizetype maximumLength() const { return maximumLength_; }
    State validate(QString &input, int &position) const override;

Q_SIGNALS:
    void textCut() const;

private:
    qsizetype maximumLength_;
    // The field's text before the change being validated: what the change
    // brought is told apart from what was there by comparing with it.
    QString held_;
};

} // namespace glimora
