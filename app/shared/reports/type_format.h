#pragma once

#include <QString>
#include <QVariant>

// How a report cell's value becomes its text.
enum class TypeFormat { money, moneyWithoutSymbol, formatted, text };

namespace TypeFormatExtension {

// money: "R$ 1.234,50"; moneyWithoutSymbol: "1.234,50"; formatted: "1.234,568" (at most three
// decimals, no trailing zeros); text: a text as it is, any other value by its plain text form
// (2.5 gives "2.5"), an absent value as nothing. The three number formats take numbers only:
// anything else is a fault of the report's builder and throws.
QString getFormattedValue(TypeFormat format, const QVariant& value);

// The value as a number for a sum or a number format; throws when it is not one.
double numero(const QVariant& value);

}  // namespace TypeFormatExtension
