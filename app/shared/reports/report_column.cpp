/*
 * Works out what a column's cell shows: the optional conversion runs first, and both the text and
 * the number check go through it, so they judge the same value.
 */
#include "app/shared/reports/report_column.h"

QVariant ReportColumn::valorEscrito(const QVariant& raw) const {
    const QVariant valor = getRowValue ? getRowValue(raw) : raw;
    // A conversion that returns an invalid QVariant falls back to the raw value.
    return valor.isValid() ? valor : raw;
}

QString ReportColumn::texto(const QVariant& raw) const {
    return TypeFormatExtension::getFormattedValue(typeFormat, valorEscrito(raw));
}

bool ReportColumn::numerico(const QVariant& raw) const {
    if (typeFormat != TypeFormat::text) return true;
    switch (valorEscrito(raw).typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}
