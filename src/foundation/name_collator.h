#pragma once

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <utility>

namespace glimora {

// Names in the order a file manager shows them: letter case ignored, digit
// runs compared by value ("Item 2" before "item 10"), in the given locale.
// QCollator drops numeric ordering under the C locale, so that one is
// replaced by English.
QCollator fileManagerNameCollator(const QLocale &locale);

// Puts items (anything with a `name`) in that order; equal names keep their
// order. True when the order changed: a list already in order is not touched
// (nor detached).
template <typename List>
bool sortByName(List &items, const QLocale &locale)
{
    const QCollator collator = fileManagerNameCollator(locale);
    const auto before = [&collator](const auto &a, const auto &b) { return collator.compare(a.name, b.name) < 0; };
    if (std::is_sorted(std::as_const(items).begin(), std::as_const(items).end(), before))
        return false;
    std::stable_sort(items.begin(), items.end(), before);
    return true;
}

} // namespace glimora
