#pragma once

#include <QString>

// CPF and CNPJ are stored masked in some places and bare in others ("11.222.333/0001-81" and
// "11222333000181"); lookups compare them with the mask taken away on both sides.
namespace CpfCnpjSemMascara {

// The SQL expression of a column or parameter without points, dashes, slashes and blanks, NULL
// read as an empty text.
inline QString sql(const QString& expressao) {
    return QStringLiteral("REPLACE(REPLACE(REPLACE(REPLACE(COALESCE(%1, ''), '.', ''), '-', ''), '/', ''), ' ', '')")
        .arg(expressao);
}

}  // namespace CpfCnpjSemMascara
