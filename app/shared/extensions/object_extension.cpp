#include "app/shared/extensions/object_extension.h"

namespace ObjectExtension {

bool isNullOrEmpty(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return true;
    switch (value.typeId()) {
        case QMetaType::QString: return value.toString().isEmpty();
        case QMetaType::QStringList:
        case QMetaType::QVariantList: return value.toList().isEmpty();
        default: return false;
    }
}

}  // namespace ObjectExtension
