/*
 * Keeps two lists beside the shown text, from_ and to_, with one entry per shown character, so
 * each change to shown_ must change both. Lookups in either direction read these ranges and never
 * compare the texts.
 */
#include "ui/kit/mapped_text.h"

#include <algorithm>

namespace glimora {

MappedText::MappedText(const QString &source) : source_(source)
{
    appendSource(0, source.size());
}

MappedText MappedText::empty(const QString &source)
{
    MappedText text;
    text.source_ = source;
    return text;
}

void MappedText::appendSource(qsizetype from, qsizetype to)
{
    for (qsizetype at = from; at < to; ++at) {
        shown_ += source_.at(at);
        from_.append(at);
        to_.append(at + 1);
    }
}

void MappedText::appendStandIn(const QString &shown, qsizetype from, qsizetype to)
{
    // The whole of [from, to) goes with each of its characters: a selection
    // that touches the stand-in takes what it stands for.
    for (const QChar character : shown) {
        shown_ += character;
        from_.append(from);
        to_.append(to);
    }
}

// The empty range [anchor, anchor) adds nothing to a selection: alone the character maps to an
// empty text, and among others it does not widen their range.
void MappedText::insert(qsizetype at, QChar character)
{
    // Where the character before it ends in the source.
    const qsizetype anchor = at > 0 ? to_.at(at - 1) : 0;
    shown_.insert(at, character);
    from_.insert(at, anchor);
    to_.insert(at, anchor);
}

QString MappedText::sourceOf(qsizetype start, qsizetype length) const
{
    start = std::clamp<qsizetype>(start, 0, shown_.size());
    const qsizetype end = std::clamp<qsizetype>(start + length, start, shown_.size());
    if (start == end)
        return {};
    // With "abcdef" shown as "ab…f", the ellipsis has the range [2, 5). Shown characters [1, 3)
    // then give from 1 and to 5, so "bcde".
    const qsizetype from = *std::min_element(from_.begin() + start, from_.begin() + end);
    const qsizetype to = *std::max_element(to_.begin() + start, to_.begin() + end);
    return source_.mid(from, to - from);
}

qsizetype MappedText::sourcePosition(qsizetype at) const
{
    if (at <= 0)
        return 0;
    return at < shown_.size() ? from_.at(at) : source_.size();
}

qsizetype MappedText::shownPosition(qsizetype at) const
{
    // In the same "ab…f", source position 3 lies under the ellipsis: this gives 2, the place
    // before it, while shownEnd(3) gives 3, the place after it. Past the last range the result is
    // the shown size.
    const auto found = std::find_if(to_.begin(), to_.end(), [at](qsizetype to) { return to > at; });
    return found - to_.begin();
}

qsizetype MappedText::shownEnd(qsizetype at) const
{
    for (qsizetype index = shown_.size(); index > 0; --index) {
        if (from_.at(index - 1) < at)
            return index;
    }
    return 0;
}

} // namespace glimora
