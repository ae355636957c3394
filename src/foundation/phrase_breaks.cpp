#include "foundation/phrase_breaks.h"

#include <QTextBoundaryFinder>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace glimora {

namespace {

constexpr QChar wordJoiner(0x2060);

enum class Kind { hiragana, katakana, kanji, latin, digit, opening, closingBracket, closing, symbol, space };

Kind kindOf(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= 0x3041 && code <= 0x309F)
        return Kind::hiragana;
    // The prolonged sound mark "ー" belongs to the katakana word it ends.
    if ((code >= 0x30A1 && code <= 0x30FA) || (code >= 0x30FC && code <= 0x30FF) || (code >= 0x31F0 && code <= 0x31FF)
        || (code >= 0xFF66 && code <= 0xFF9F))
        return Kind::katakana;
    if (character.script() == QChar::Script_Han || code == 0x3005 || code == 0x3006)
        return Kind::kanji;
    if (character.isSpace())
        return Kind::space;
    if (character.isDigit())
        return Kind::digit;
    if (character.isLetterOrNumber() || character.isMark())
        return Kind::latin;
    switch (character.category()) {
    case QChar::Punctuation_Open:
    case QChar::Punctuation_InitialQuote:
        return Kind::opening;
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
        return Kind::closingBracket;
    case QChar::Punctuation_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
        // "、", "。", "・", ".": a phrase may end after them, as after "」".
        return code == 0x30FB || code == 0x002F ? Kind::symbol : Kind::closing;
    default:
        return Kind::symbol;
    }
}

bool hasKana(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar character) {
        const Kind kind = kindOf(character);
        return kind == Kind::hiragana || kind == Kind::katakana;
    });
}

// Whether a phrase may start with `next` after `previous` (the last
// character before it that is not a space).
bool startsPhrase(Kind previous, Kind next, bool afterSpace)
{
    if (previous == Kind::closing || previous == Kind::symbol || next == Kind::opening || next == Kind::symbol)
        return true;
    // A particle after a quoted word ("「設定」で") belongs to it.
    if (previous == Kind::closingBracket)
        return next != Kind::hiragana;
    const auto isKanaOrKanji = [](Kind kind) { return kind == Kind::hiragana || kind == Kind::katakana || kind == Kind::kanji; };
    const auto isWord = [](Kind kind) { return kind == Kind::latin || kind == Kind::digit; };
    switch (previous) {
    case Kind::hiragana:
        return next == Kind::kanji || next == Kind::katakana || isWord(next);
    case Kind::katakana:
    case Kind::kanji:
        return isWord(next);
    case Kind::latin:
        return next == Kind::kanji || next == Kind::katakana || (isWord(next) && afterSpace);
    case Kind::digit:
        // A number keeps its counter and unit ("1 件", "3 日").
        return isWord(next) && afterSpace && !isKanaOrKanji(next);
    default:
        return false;
    }
}

// ICU's dictionary words of Japanese, made once per thread; null when ICU
// has none.
icu::BreakIterator *japaneseWords()
{
    thread_local std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return words.get();
}

} // namespace

QList<qsizetype> phraseHolds(const QString &text)
{
    icu::BreakIterator *words = hasKana(text) ? japaneseWords() : nullptr;
    if (!words)
        return {};
    const icu::UnicodeString unicode(false, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    words->setText(unicode);
    QList<qsizetype> holds;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size(); at = lines.toNextBoundary()) {
        qsizetype before = at - 1;
        while (before > 0 && text.at(before).isSpace())
            --before;
        const bool afterSpace = before < at - 1;
        const Kind previous = kindOf(text.at(before));
        const Kind next = kindOf(text.at(at));
        if (!(words->isBoundary(int32_t(at)) && startsPhrase(previous, next, afterSpace)))
            holds.append(at);
    }
    // The iterator must not keep a view of a string that goes away.
    words->setText(icu::UnicodeString());
    return holds;
}

QString withPhrasesHeld(const QString &text)
{
    return PhraseHeldText(text).held();
}

PhraseHeldText::PhraseHeldText(const QString &text) : holds_(phraseHolds(text)), held_(text)
{
    for (auto at = holds_.crbegin(); at != holds_.crend(); ++at)
        held_.insert(*at, wordJoiner);
}

qsizetype PhraseHeldText::sourcePosition(qsizetype heldPosition) const
{
    // The joiner put in before source position holds_[i] sits at holds_[i] + i.
    qsizetype before = 0;
    while (before < holds_.size() && holds_.at(before) + before < heldPosition)
        ++before;
    return heldPosition - before;
}

} // namespace glimora
