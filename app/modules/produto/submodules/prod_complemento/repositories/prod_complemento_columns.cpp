/*
 * Reads a required number from either kind of row through one check, so that a missing limit or
 * price stops the read with an error instead of passing as 0.
 */
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_columns.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace ProdComplementoColumns {

namespace {

double numeroExigido(const QVariant& value, const QString& column, const QString& table) {
    bool ok = false;
    // For NULL the conversion is skipped, so `ok` stays false and this 0 is never returned; a
    // stored 0 converts and is.
    const double number = value.isNull() ? 0 : value.toDouble(&ok);
    if (!ok) throw FormatException(QStringLiteral("O campo %1 de %2 está vazio ou inválido.").arg(column, table));
    return number;
}

}  // namespace

double requiredDouble(const SqlRow& row, const QString& column, const QString& table) {
    return numeroExigido(row.value(column), column, table);
}

double requiredDouble(const SqlRowCursor& row, int position, const QString& table) {
    // A negative position has no name to ask for, so the error then carries an empty one.
    return numeroExigido(row.value(position), position < 0 ? QString() : row.name(position), table);
}

}  // namespace ProdComplementoColumns
