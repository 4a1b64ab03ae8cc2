#pragma once

#include <QString>

// Which row of a trigger a value is read from; the name is the SQL row prefix.
enum class TriggerRow { NEW, OLD };

namespace TriggerRowExtension {
inline QString name(TriggerRow row) {
    return row == TriggerRow::NEW ? QStringLiteral("NEW") : QStringLiteral("OLD");
}
}  // namespace TriggerRowExtension
