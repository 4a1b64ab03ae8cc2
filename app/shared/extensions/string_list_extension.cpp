#include "app/shared/extensions/string_list_extension.h"

namespace StringListExtension {

QString joinWithAnE(const QStringList& items) {
    if (items.isEmpty()) return QStringLiteral("");
    if (items.size() == 1) return items.first();
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
           items.last();
}

}  // namespace StringListExtension
