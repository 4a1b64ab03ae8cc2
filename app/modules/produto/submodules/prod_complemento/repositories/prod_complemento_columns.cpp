#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_columns.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace ProdComplementoColumns {

double requiredDouble(const SqlRow& row, const QString& column, const QString& table) {
    const QVariant value = row.value(column);
    bool ok = false;
    const double number = value.isNull() ? 0 : value.toDouble(&ok);
    if (!ok) throw FormatException(QStringLiteral("O campo %1 de %2 está vazio ou inválido.").arg(column, table));
    return number;
}

}  // namespace ProdComplementoColumns
