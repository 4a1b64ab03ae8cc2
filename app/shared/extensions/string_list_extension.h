#pragma once

#include <QStringList>

namespace StringListExtension {

// Portuguese list: "a", "a e b", "a, b e c"; "" for no items.
QString joinWithAnE(const QStringList& items);

}  // namespace StringListExtension
