/*
 * Maps discount coupons between their SQLite table and the DTO, checks the discount rules and
 * keeps the count of uses. create defines the columns that fromMap and toMap name again as
 * strings, so a column added or renamed has to change in all three. The count is also changed in
 * place by its own UPDATE, which loads no DTO, and quantidadeUso reads it back through the
 * executor it is given.
 */
#include "app/modules/administrativo/catalogo_online/repositories/catalogo_cupom_repository_local.h"

#include "app/modules/administrativo/catalogo_online/repositories/lista_codigos_coluna.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/exceptions/app_exception.h"

// The table statement has no IF NOT EXISTS, so it fails on a database that already holds the
// table. quantidade_uso_cupom has no default: a row inserted without it holds NULL, which the
// counting and reading code below handles.
void CatalogoCupomRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_cupom_desconto (
        id_config_cupom_desconto TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        codigo_cupom TEXT NOT NULL,
        tipo_aplicacao_cupom INTEGER DEFAULT 2,
        desconto_percentual INTEGER NOT NULL DEFAULT 0,
        valor_desconto REAL,
        habilitar_prazo_validade INTEGER NOT NULL DEFAULT 0,
        habilitar_valor_minimo INTEGER NOT NULL DEFAULT 0,
        habilitar_limite_uso_geral INTEGER NOT NULL DEFAULT 0,
        habilitar_limite_uso_cliente INTEGER NOT NULL DEFAULT 0,
        data_inicio_validade TEXT,
        data_termino_validade TEXT,
        valor_minimo REAL,
        limite_uso_geral INTEGER,
        limite_uso_cliente INTEGER,
        quantidade_uso_cupom INTEGER,
        descricao_cupom TEXT,
        formas_pagamento_cupom TEXT NOT NULL DEFAULT '[0, 1, 2]'
    );)sql"));
    // Only live rows take part in the index: two live coupons cannot share a code, but a deleted
    // coupon frees its code for a new one.
    batch.execute(QStringLiteral(R"sql(CREATE UNIQUE INDEX IF NOT EXISTS idx_codigo_cupom ON config_cupom_desconto (codigo_cupom) WHERE data_hora_deletado IS NULL;)sql"));
}

namespace catalogo_cupom_repository {

// Keeps NULL apart from zero: a NULL column gives nullopt, a stored 0 gives 0.
std::optional<int> inteiro(const SqlRow& row, const QString& column) {
    const std::optional<qint64> v = ColumnValues::integer(row, column);
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
}

}  // namespace catalogo_cupom_repository

namespace cupons = catalogo_cupom_repository;

CatalogoCupomDto CatalogoCupomRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    CatalogoCupomDto dto;
    dto.base = baseFromMap(row);
    dto.codigoCupom = text(row, QStringLiteral("codigo_cupom"));
    // The type is stored as its numeric code; a NULL reaches the helper as nullopt, not as code 0.
    dto.tipoAplicacaoCupom = EnumAplicacaoCupomHelper::getByCodigo(cupons::inteiro(row, QStringLiteral("tipo_aplicacao_cupom")));
    dto.isDescontoPercentual = flag(row, QStringLiteral("desconto_percentual"));
    dto.valorDesconto = real(row, QStringLiteral("valor_desconto"));
    dto.habilitarPrazoValidade = flag(row, QStringLiteral("habilitar_prazo_validade"));
    dto.habilitarValorMinimo = flag(row, QStringLiteral("habilitar_valor_minimo"));
    dto.habilitarLimiteUsoGeral = flag(row, QStringLiteral("habilitar_limite_uso_geral"));
    dto.habilitarLimiteUsoCliente = flag(row, QStringLiteral("habilitar_limite_uso_cliente"));
    dto.dataInicioValidade = dateTime(row, QStringLiteral("data_inicio_validade"));
    dto.dataTerminoValidade = dateTime(row, QStringLiteral("data_termino_validade"));
    dto.valorMinimo = real(row, QStringLiteral("valor_minimo"));
    dto.limiteUsoGeral = cupons::inteiro(row, QStringLiteral("limite_uso_geral"));
    dto.limiteUsoCliente = cupons::inteiro(row, QStringLiteral("limite_uso_cliente"));
    dto.quantidadeUsoCupom = cupons::inteiro(row, QStringLiteral("quantidade_uso_cupom"));
    dto.descricaoCupom = text(row, QStringLiteral("descricao_cupom"));
    // The payment methods share one text column as a list of codes; getByCodigo turns codes back
    // into enum values, the reverse of the codigo function that toMap passes.
    dto.formasPagamentoCupom = ListaCodigosColuna::ler<EnumCatalogoFormaPagamento>(
        text(row, QStringLiteral("formas_pagamento_cupom")), EnumCatalogoFormaPagamentoExtension::getByCodigo);
    return dto;
}

ColumnMap CatalogoCupomRepositoryLocal::toMap(const CatalogoCupomDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    // The column is NOT NULL, so a null QString becomes an empty string. Unlike NULLs, empty
    // strings count as equal in the unique index, so only one live coupon can have an empty code.
    map.insert(QStringLiteral("codigo_cupom"), record.codigoCupom.isNull() ? QStringLiteral("") : record.codigoCupom);
    // A coupon without a type is written as an explicit NULL; the column's DEFAULT 2 applies only
    // when an insert leaves the column out.
    map.insert(QStringLiteral("tipo_aplicacao_cupom"),
               record.tipoAplicacaoCupom ? QVariant(EnumAplicacaoCupomHelper::codigo(*record.tipoAplicacaoCupom)) : QVariant());
    map.insert(QStringLiteral("desconto_percentual"), fromFlag(record.isDescontoPercentual));
    map.insert(QStringLiteral("valor_desconto"), fromNumber(record.valorDesconto));
    map.insert(QStringLiteral("habilitar_prazo_validade"), fromFlag(record.habilitarPrazoValidade));
    map.insert(QStringLiteral("habilitar_valor_minimo"), fromFlag(record.habilitarValorMinimo));
    map.insert(QStringLiteral("habilitar_limite_uso_geral"), fromFlag(record.habilitarLimiteUsoGeral));
    map.insert(QStringLiteral("habilitar_limite_uso_cliente"), fromFlag(record.habilitarLimiteUsoCliente));
    map.insert(QStringLiteral("data_inicio_validade"), fromDateTime(record.dataInicioValidade));
    map.insert(QStringLiteral("data_termino_validade"), fromDateTime(record.dataTerminoValidade));
    map.insert(QStringLiteral("valor_minimo"), fromNumber(record.valorMinimo));
    map.insert(QStringLiteral("limite_uso_geral"), fromNumber(record.limiteUsoGeral));
    map.insert(QStringLiteral("limite_uso_cliente"), fromNumber(record.limiteUsoCliente));
    map.insert(QStringLiteral("quantidade_uso_cupom"), fromNumber(record.quantidadeUsoCupom));
    map.insert(QStringLiteral("descricao_cupom"), fromText(record.descricaoCupom));
    map.insert(QStringLiteral("formas_pagamento_cupom"),
               ListaCodigosColuna::texto(record.formasPagamentoCupom, EnumCatalogoFormaPagamentoExtension::codigo));
    return map;
}

// Free delivery skips every check, since no discount value matters there. A coupon with no type
// does not equal entregaGratis, so it goes through the checks below.
void CatalogoCupomRepositoryLocal::validate(const CatalogoCupomDto& record, bool) const {
    if (record.tipoAplicacaoCupom == EnumAplicacaoCupom::entregaGratis) return;
    // A missing discount counts as 0 in both branches.
    const double desconto = record.valorDesconto.value_or(0);
    if (!record.isDescontoPercentual) {
        if (!record.habilitarValorMinimo)
            throw AppException(QStringLiteral("Cupons com desconto em valor monetário devem possuir um valor mínimo de pedido."));
        // The minimum must be strictly greater: a discount of 10 with a minimum of 10 is refused,
        // with 10.01 it passes. A missing minimum counts as 0, so it is refused even when the
        // discount is 0.
        if (record.valorMinimo.value_or(0) <= desconto)
            throw AppException(QStringLiteral("O valor mínimo do pedido deve ser maior que o valor do desconto do cupom."));
        // Leaves before the percentage limit, which must not apply to money: a discount of 150
        // with a minimum of 200 is valid.
        return;
    }
    // 99.9 passes and 100 is refused, so a percentage never makes the order free.
    if (desconto >= 100) throw AppException(QStringLiteral("O percentual de desconto deve ser menor que 100%."));
}

// Only coupons with the general limit switched on are counted; for others the UPDATE matches no
// row. COALESCE turns a NULL count into 0, so the first use gives 1, and the two-argument MAX
// stops at 0 when there is nothing left to take back. Counting up skips deleted coupons, while
// counting down still reaches them, so a use can be returned after the coupon was deleted.
int CatalogoCupomRepositoryLocal::incrementarOuDecrementarQtdVezesUtilizado(const QString& idCupom, bool incrementar) const {
    // One statement, so two intakes counting at once never lose a use.
    const QString sql = incrementar
                            ? QStringLiteral("UPDATE config_cupom_desconto SET quantidade_uso_cupom = "
                                             "COALESCE(quantidade_uso_cupom, 0) + 1 WHERE id_config_cupom_desconto = ? "
                                             "AND habilitar_limite_uso_geral = 1 AND data_hora_deletado IS NULL")
                            : QStringLiteral("UPDATE config_cupom_desconto SET quantidade_uso_cupom = "
                                             "MAX(COALESCE(quantidade_uso_cupom, 0) - 1, 0) WHERE id_config_cupom_desconto = ? "
                                             "AND habilitar_limite_uso_geral = 1");
    return database()->execute(sql, {idCupom});
}

// The two optionals tell two cases apart: an empty outer one means no coupon has this id, an empty
// inner one means the coupon exists but its count is NULL. Deleted coupons are found too, as the
// query does not filter them out.
std::optional<std::optional<int>> CatalogoCupomRepositoryLocal::quantidadeUso(const QString& idCupom,
                                                                            DatabaseExecutor& txn) const {
    const QList<SqlRow> rows = txn.rawQuery(
        QStringLiteral("SELECT quantidade_uso_cupom FROM config_cupom_desconto WHERE id_config_cupom_desconto = ?"), {idCupom});
    if (rows.isEmpty()) return std::nullopt;
    // The inner optional is wrapped as a value, so a NULL count still returns a filled outer
    // optional.
    return cupons::inteiro(rows.first(), QStringLiteral("quantidade_uso_cupom"));
}
