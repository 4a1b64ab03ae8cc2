/*
 * Stores the receipts of instalments taken with a sale and reads them back, alone or as part of
 * the sale's full load. Only the id of the receivable is kept in this table; the receivable itself
 * is read by its own repository when the load brings its columns. A new column has to be added to
 * create, colunasVenda, toMap and fromMap.
 */
#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"

#include "app/shared/repositories/column_values.h"

void RecebimentoPagamentoRepositoryLocal::create(Batch& batch) const {
    // The calculated amounts juros_reais, multa_reais and valor_liquido are stored beside the
    // rates they come from. Both parents are required, and neither key has a delete action, so
    // while keys are enforced a sale or receivable with a receipt cannot be deleted first.
    batch.execute(QStringLiteral(
        "CREATE TABLE recebimento_pagamento (\n"
        "  id_recebimento_pagamento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_conta_pagar_receber TEXT NOT NULL REFERENCES conta_pagar_receber(id_conta_pagar_receber) ON UPDATE CASCADE,\n"
        "  valor REAL NOT NULL,\n"
        "  carencia INTEGER NOT NULL,\n"
        "  tipo_juros INTEGER NOT NULL,\n"
        "  juros_percentual REAL NOT NULL,\n"
        "  juros_reais REAL NOT NULL,\n"
        "  multa_percentual REAL NOT NULL,\n"
        "  multa_reais REAL NOT NULL,\n"
        "  valor_liquido REAL NOT NULL,\n"
        "  data_liquidacao TEXT NOT NULL,\n"
        "  valor_liquidado REAL NOT NULL\n"
        ")"));
}

// id_venda is not in the list, as the sale's row already carries it under its plain name;
// fromMapVenda copies it over.
const QList<AliasedColumn>& RecebimentoPagamentoRepositoryLocal::colunasVenda() {
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("recebimento_pagamento"),
        {"id_recebimento_pagamento", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
         "id_conta_pagar_receber", "tipo_juros", "juros_reais", "juros_percentual", "multa_percentual", "multa_reais",
         "carencia", "valor", "valor_liquido", "valor_liquidado", "data_liquidacao"});
    return colunas;
}

ColumnMap RecebimentoPagamentoRepositoryLocal::toMap(const RecebimentoPagamentoDto& r) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(r.base);
    map.insert(QStringLiteral("id_venda"), fromText(r.idVenda));
    // Only the id is written, so changes to the nested receivable are not saved from here. The
    // column is NOT NULL: the receivable needs its base, with an id, before the receipt is saved.
    map.insert(QStringLiteral("id_conta_pagar_receber"), fromText(r.contaPagarReceber.base ? r.contaPagarReceber.base->id : QString()));
    map.insert(QStringLiteral("valor"), r.valor);
    map.insert(QStringLiteral("carencia"), r.carencia);
    // A receipt without an interest kind writes NULL, which the NOT NULL column refuses.
    map.insert(QStringLiteral("tipo_juros"), r.tipoJuros ? QVariant(EnumTipoJurosExtension::value(*r.tipoJuros)) : QVariant());
    map.insert(QStringLiteral("juros_percentual"), r.jurosPercentual);
    map.insert(QStringLiteral("juros_reais"), r.jurosReais);
    map.insert(QStringLiteral("multa_percentual"), r.multaPercentual);
    map.insert(QStringLiteral("multa_reais"), r.multaReais);
    map.insert(QStringLiteral("valor_liquido"), r.valorLiquido);
    map.insert(QStringLiteral("data_liquidacao"), fromDateTime(r.dataLiquidacao));
    map.insert(QStringLiteral("valor_liquidado"), r.valorLiquidado);
    return map;
}

// Leaves contaPagarReceber as default-made, without even the id found in the row; fromMapVenda is
// the reader that fills it.
RecebimentoPagamentoDto RecebimentoPagamentoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    RecebimentoPagamentoDto r;
    r.base = baseFromMap(row);
    r.idVenda = text(row, QStringLiteral("id_venda"));
    // The amounts, rates and grace days are read as required, so that a missing column is not
    // taken for 0.
    r.valor = requiredReal(row, QStringLiteral("valor"));
    r.carencia = required(row, QStringLiteral("carencia")).toInt();
    const auto tipo = integer(row, QStringLiteral("tipo_juros"));
    // 0 and 1 give simple and compound interest; another number gives none.
    r.tipoJuros = tipo ? EnumTipoJurosExtension::getByValue(static_cast<int>(*tipo)) : std::nullopt;
    r.jurosPercentual = requiredReal(row, QStringLiteral("juros_percentual"));
    r.jurosReais = requiredReal(row, QStringLiteral("juros_reais"));
    r.multaPercentual = requiredReal(row, QStringLiteral("multa_percentual"));
    r.multaReais = requiredReal(row, QStringLiteral("multa_reais"));
    r.valorLiquido = requiredReal(row, QStringLiteral("valor_liquido"));
    r.dataLiquidacao = dateTime(row, QStringLiteral("data_liquidacao"));
    r.valorLiquidado = requiredReal(row, QStringLiteral("valor_liquidado"));
    return r;
}

RecebimentoPagamentoDto RecebimentoPagamentoRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    SqlRow plain = AliasedColumns::unaliased(row, colunasVenda());
    // The renamed row holds just the columns of colunasVenda, so without this line the receipt
    // would lose its sale.
    plain.insert(QStringLiteral("id_venda"), row.value(QStringLiteral("id_venda")));
    RecebimentoPagamentoDto r = fromMap(plain);
    // Reads from the original row, where the receivable's aliases still stand. With no receivable
    // the step is skipped, because its reader throws when valor is missing and one absent
    // receivable would stop the sale's load.
    if (!row.value(QStringLiteral("id_conta_pagar_receber")).isNull()) r.contaPagarReceber = contas_.fromMapRecebimento(row);
    return r;
}
