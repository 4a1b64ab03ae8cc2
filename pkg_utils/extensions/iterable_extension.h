#pragma once

#include <QList>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <type_traits>

#include "pkg_utils/utils/key_value.h"

// Finding, summing and grouping over any finite range, in iteration order. Failures of the
// test, selector or key function pass through unchanged.
namespace IterableExtension {

template <class Range>
using ElementOf = std::decay_t<decltype(*std::begin(std::declval<const Range&>()))>;

template <class Range, class Test>
std::optional<ElementOf<Range>> findOrNull(const Range& items, Test&& test) {
    for (const auto& item : items) {
        if (test(item)) return item;
    }
    return std::nullopt;
}

template <class Range>
std::optional<ElementOf<Range>> lastOrNull(const Range& items) {
    std::optional<ElementOf<Range>> last;
    for (const auto& item : items) last = item;
    return last;
}

// Adds from the first element to the last in binary64, so totals match to the last bit.
template <class Range, class Selector>
double sum(const Range& items, Selector&& selector) {
    double total = 0.0;
    for (const auto& item : items) total += selector(item);
    return total;
}

// Groups keep the order in which their keys first appear; each group keeps iteration order.
template <class Range, class KeyOf>
auto groupBy(const Range& items, KeyOf&& keyOf) {
    using Element = ElementOf<Range>;
    using Key = std::decay_t<decltype(keyOf(std::declval<const Element&>()))>;
    QList<KeyValue<Key, QList<Element>>> groups;
    for (const auto& item : items) {
        Key key = keyOf(item);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&key](const auto& g) { return g.key == key; });
        if (group == groups.end()) {
            groups.append(KeyValue<Key, QList<Element>>{std::move(key), {item}});
        } else {
            group->value.append(item);
        }
    }
    return groups;
}

// Sorts a list in place by a key made once per element rather than at every comparison
// (folding the accents of a long list's names per comparison costs far more than the sort);
// equal keys keep their order.
template <class T, class KeyOf>
void sortByKey(QList<T>& items, KeyOf&& keyOf) {
    using Key = std::decay_t<decltype(keyOf(std::declval<const T&>()))>;
    QList<Key> keys;
    keys.reserve(items.size());
    for (const T& item : items) keys.append(keyOf(item));
    QList<qsizetype> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const qsizetype i : order) sorted.append(std::move(items[i]));
    items = std::move(sorted);
}

}  // namespace IterableExtension
