#include "app/shared/reports/report_column.h"

QString ReportColumn::texto(const QVariant& raw) const {
    QVariant valor = getRowValue ? getRowValue(raw) : raw;
    if (!valor.isValid()) valor = raw;
    return TypeFormatExtension::getFormattedValue(typeFormat, valor);
}
