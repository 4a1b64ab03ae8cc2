#pragma once

// A writable pair, such as a payment entry and the amount already taken from it.
template <class K, class V>
struct KeyValue {
    K key;
    V value;

    bool operator==(const KeyValue&) const = default;
};
