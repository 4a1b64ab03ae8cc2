#pragma once

#include <QVariant>
#include <optional>

// What the yes/no entry points answer: true only for a route closed with true.
inline bool confirmedByRoute(const std::optional<QVariant>& value) {
    return value && value->typeId() == QMetaType::Bool && value->toBool();
}
