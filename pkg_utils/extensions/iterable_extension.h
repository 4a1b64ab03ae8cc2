#pragma once

#include <QList>
#include <algorithm>
#include <iterator>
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

}  // namespace IterableExtension
