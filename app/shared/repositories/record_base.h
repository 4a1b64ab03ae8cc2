#pragma once

#include <optional>
#include <type_traits>

#include "app/shared/dtos/base_dto_fields.h"

// Records keep their base fields either as an optional (IBaseDto) or, where the record is
// always stored with them, as a plain member; the repositories reach both the same way.
template <typename T>
concept RecordWithBase = requires(T record) { record.base; } &&
                         (std::is_same_v<std::remove_cvref_t<decltype(std::declval<T&>().base)>,
                                         std::optional<BaseDtoFields>> ||
                          std::is_same_v<std::remove_cvref_t<decltype(std::declval<T&>().base)>, BaseDtoFields>);

namespace RecordBase {

template <RecordWithBase T>
constexpr bool isOptional() {
    return std::is_same_v<std::remove_cvref_t<decltype(std::declval<T&>().base)>, std::optional<BaseDtoFields>>;
}

// The record's base fields, or null when it has none.
template <RecordWithBase T>
BaseDtoFields* of(T& record) {
    if constexpr (isOptional<T>())
        return record.base ? &*record.base : nullptr;
    else
        return &record.base;
}

template <RecordWithBase T>
const BaseDtoFields* of(const T& record) {
    return of(const_cast<T&>(record));
}

template <RecordWithBase T>
BaseDtoFields& ensure(T& record) {
    if constexpr (isOptional<T>()) {
        if (!record.base) record.base = BaseDtoFields();
        return *record.base;
    } else {
        return record.base;
    }
}

template <RecordWithBase T>
std::optional<BaseDtoFields> copy(const T& record) {
    const BaseDtoFields* base = of(record);
    return base ? std::optional<BaseDtoFields>(*base) : std::nullopt;
}

}  // namespace RecordBase
