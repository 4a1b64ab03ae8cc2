#pragma once

#include <QString>
#include <optional>
#include <utility>

// Compares two values that may be absent: an absent value sorts before any present one.
template <class T>
int compareToWithNullable(const std::optional<T>& a, const std::optional<T>& b) {
    if (!a.has_value()) return b.has_value() ? -1 : 0;
    if (!b.has_value()) return 1;
    if (*a < *b) return -1;
    return *b < *a ? 1 : 0;
}

// The same for texts, whose null state is the absent value; present texts compare by code
// unit.
inline int compareToWithNullable(const QString& a, const QString& b) {
    if (a.isNull()) return b.isNull() ? 0 : -1;
    if (b.isNull()) return 1;
    const int order = QString::compare(a, b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

namespace GenericExtension {

// Runs the action on the value and hands the value back, for chaining.
template <class T, class Action>
T& apply(T& value, Action&& action) {
    std::forward<Action>(action)(value);
    return value;
}

}  // namespace GenericExtension
