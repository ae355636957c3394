#pragma once

#include <QList>
#include <QString>

namespace glimora {

// Japanese is written without spaces, and a line may break between almost
// any two of its characters, also inside a word ("置き場 / 所を選ぶ").
// Readers expect lines to end between phrases: a word with the particles and
// endings that follow it ("Glimora の置き場所を / 選ぶ"). These find the
// places inside phrases where a line could break and hold them with word
// joiners, which line wrapping honours; a phrase wider than a whole line
// still breaks where a wrap that may break anywhere puts it.
//
// A phrase starts where a dictionary word begins after a phrase ended:
// after closing punctuation, before opening punctuation or a symbol, where
// kana give way to a kanji, katakana or Latin word, and between Latin words.
// Compounds (kanji after kanji), a word's kana endings and a number's
// counter ("1 件") stay together.

// The positions in `text` where a word joiner holds a phrase together, in
// ascending order; none for a text without kana.
QList<qsizetype> phraseHolds(const QString &text);

// `text` with a word joiner (U+2060) at each of phraseHolds().
QString withPhrasesHeld(const QString &text);

// A text with its phrases held, whose positions (where a laid-out line
// starts or ends) are told back in the text's own characters.
class PhraseHeldText {
public:
    explicit PhraseHeldText(const QString &text);

    const QString &held() const { return held_; }
    // The position in the text given of `heldPosition` in held().
    qsizetype sourcePosition(qsizetype heldPosition) const;

private:
    QList<qsizetype> holds_;
    QString held_;
};

} // namespace glimora
