/*
 * Turns a report cell's value into text by its format, with the number formats passing through one
 * strict check that throws on non-numbers.
 */
#include "app/shared/reports/type_format.h"

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

double TypeFormatExtension::numero(const QVariant& value) {
    // Judged by the stored type, not by whether it converts: the text "12" is refused, and so is
    // an invalid value.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        break;
    }
    throw AppException(QStringLiteral("Não foi possível gerar o relatório: o valor \"") + value.toString() +
                       QStringLiteral("\" de uma coluna numérica não é um número."));
}

QString TypeFormatExtension::getFormattedValue(TypeFormat format, const QVariant& value) {
    switch (format) {
    case TypeFormat::money: return DoubleExtension::money(numero(value));
    case TypeFormat::moneyWithoutSymbol: return DoubleExtension::moneyWithoutSymbol(numero(value));
    case TypeFormat::formatted: return DoubleExtension::formatted(numero(value));
    case TypeFormat::text: break;
    }
    // Only text gets here, so an absent value gives an empty string, while an invalid one under a
    // number format throws.
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::Double) return DoubleExtension::shortestText(value.toDouble());
    return value.toString();
}
