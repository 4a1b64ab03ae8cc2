#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// "Null or empty" of any value: null, a text of length 0 (spaces are not empty) and a
// sequence without elements. Maps and every other value are never empty here.
namespace ObjectExtension {

template <class T>
bool isNullOrEmpty(const T&) {
    return false;
}

inline bool isNullOrEmpty(const QString& text) { return text.isEmpty(); }

template <class T>
bool isNullOrEmpty(const QList<T>& items) {
    return items.isEmpty();
}

template <class T>
bool isNullOrEmpty(const QSet<T>& items) {
    return items.isEmpty();
}

template <class T, class A>
bool isNullOrEmpty(const std::vector<T, A>& items) {
    return items.empty();
}

template <class T>
bool isNullOrEmpty(const std::optional<T>& value) {
    return !value.has_value() || isNullOrEmpty(*value);
}

template <class T>
bool isNullOrEmpty(const T* value) {
    return value == nullptr || isNullOrEmpty(*value);
}

bool isNullOrEmpty(const QVariant& value);

template <class T>
bool isNotNullOrEmpty(const T& value) {
    return !isNullOrEmpty(value);
}

}  // namespace ObjectExtension
