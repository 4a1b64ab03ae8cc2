#pragma once

// The write of an observable field: a value equal to the current one notifies nobody.
namespace StoreField {

template <typename Store, typename T, typename V>
void set(Store& store, T& field, const V& value) {
    if (field == value) return;
    field = value;
    emit store.changed();
}

}  // namespace StoreField
