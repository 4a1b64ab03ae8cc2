#include "pkg_utils/utils/enum_capacidade_armazenamento.h"

#include <cmath>

#include "pkg_utils/extensions/double_extension.h"

namespace EnumCapacidadeArmazenamentoValues {

QString sigla(EnumCapacidadeArmazenamento unit) {
    switch (unit) {
        case EnumCapacidadeArmazenamento::byte: return QStringLiteral("B");
        case EnumCapacidadeArmazenamento::kilobyte: return QStringLiteral("KB");
        case EnumCapacidadeArmazenamento::megabyte: return QStringLiteral("MB");
        case EnumCapacidadeArmazenamento::gigabyte: return QStringLiteral("GB");
    }
    return {};
}

qint64 quantidadeBytes(EnumCapacidadeArmazenamento unit) {
    return qint64(1) << (10 * static_cast<int>(unit));
}

QString toString(EnumCapacidadeArmazenamento unit) {
    switch (unit) {
        case EnumCapacidadeArmazenamento::byte: return QStringLiteral("EnumCapacidadeArmazenamento.byte");
        case EnumCapacidadeArmazenamento::kilobyte: return QStringLiteral("EnumCapacidadeArmazenamento.kilobyte");
        case EnumCapacidadeArmazenamento::megabyte: return QStringLiteral("EnumCapacidadeArmazenamento.megabyte");
        case EnumCapacidadeArmazenamento::gigabyte: return QStringLiteral("EnumCapacidadeArmazenamento.gigabyte");
    }
    return {};
}

QString formatarBytes(double bytes) {
    static constexpr EnumCapacidadeArmazenamento largestFirst[] = {
        EnumCapacidadeArmazenamento::gigabyte, EnumCapacidadeArmazenamento::megabyte,
        EnumCapacidadeArmazenamento::kilobyte, EnumCapacidadeArmazenamento::byte};
    if (bytes == 0) return QStringLiteral("0 B");
    for (const auto unit : largestFirst) {
        const double size = double(quantidadeBytes(unit));
        if (!(size <= bytes)) continue;  // NaN qualifies for no unit
        const double quotient = bytes / size;
        const QString number = quotient == std::trunc(quotient)
                                   ? DoubleExtension::shortestText(quotient)
                                   : DoubleExtension::moneyWithoutSymbol(quotient);
        return number + u' ' + sigla(unit);
    }
    return QStringLiteral("0 B");
}

}  // namespace EnumCapacidadeArmazenamentoValues
