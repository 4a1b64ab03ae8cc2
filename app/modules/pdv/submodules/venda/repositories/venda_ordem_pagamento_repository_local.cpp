/*
 * Stores the payment orders of a sale, maps them to and from rows and tells whether a sale still
 * has one pending. An order is known in two ways: by its own text key, and by the sale together
 * with the order number, which atualizarVendaOrdemPagamento uses to find the row.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"

#include "app/shared/repositories/column_values.h"

void VendaOrdemPagamentoRepositoryLocal::create(Batch& batch) const {
    // REFERENCES venda names no column, so SQLite takes that table's primary key.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_ordem_pagamento (
        id_venda_ordem_pagamento TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_ordem_pagamento INTEGER NOT NULL,
        id_venda TEXT REFERENCES venda NOT NULL,
        nome_pos TEXT NOT NULL,
        status INTEGER NOT NULL
    );)sql"));
}

const QList<AliasedColumn>& VendaOrdemPagamentoRepositoryLocal::colunasVenda() {
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_ordem_pagamento"),
        {"id_venda_ordem_pagamento", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
         "id_ordem_pagamento", "id_venda", "status", "nome_pos"});
    return colunas;
}

ColumnMap VendaOrdemPagamentoRepositoryLocal::toMap(const VendaOrdemPagamentoDto& o) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(o.base);
    map.insert(QStringLiteral("id_ordem_pagamento"), o.idOrdemPagamento);
    map.insert(QStringLiteral("id_venda"), fromText(o.idVenda));
    map.insert(QStringLiteral("status"), EnumStatusOrdemPagamentoExtension::value(o.status));
    map.insert(QStringLiteral("nome_pos"), fromText(o.nomePOS));
    return map;
}

VendaOrdemPagamentoDto VendaOrdemPagamentoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    const auto status = EnumStatusOrdemPagamentoExtension::getByValue(
        static_cast<int>(required(row, QStringLiteral("status")).toLongLong()));
    // A status number outside the known ones throws, so an order is not read with a made-up state.
    if (!status) throw AppException(QStringLiteral("Status de ordem de pagamento inválido."));
    return VendaOrdemPagamentoDto(baseFromMap(row), required(row, QStringLiteral("id_ordem_pagamento")).toLongLong(),
                                  text(row, QStringLiteral("id_venda")), *status,
                                  required(row, QStringLiteral("nome_pos")).toString());
}

// Deletion also writes the status and order number the object holds at that moment, so set them
// before deleting. A status changed only in memory reaches the table with this write.
ColumnMap VendaOrdemPagamentoRepositoryLocal::generateDeleteMap(const VendaOrdemPagamentoDto& ordem) const {
    ColumnMap map = ChildTableRepositoryLocal::generateDeleteMap(ordem);
    map.insert(QStringLiteral("status"), EnumStatusOrdemPagamentoExtension::value(ordem.status));
    map.insert(QStringLiteral("id_ordem_pagamento"), ordem.idOrdemPagamento);
    return map;
}

VendaOrdemPagamentoDto VendaOrdemPagamentoRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    return fromMap(AliasedColumns::unaliased(row, colunasVenda()));
}

// Goes by status alone and does not look at data_hora_deletado, so a deleted row whose stored
// status is pending still counts.
bool VendaOrdemPagamentoRepositoryLocal::ordemPagamentoPendenteByIdVenda(const QString& idVenda) const {
    return !database()
                ->rawQuery(QStringLiteral("SELECT 1 FROM venda_ordem_pagamento WHERE id_venda = ? AND status = ? LIMIT 1"),
                           {idVenda, EnumStatusOrdemPagamentoExtension::value(EnumStatusOrdemPagamento::pendente)})
                .isEmpty();
}

// The row of that very order (its sale and its number at the service) takes the order's values
// and keeps its own key, so another pending order of the sale is never overwritten.
void VendaOrdemPagamentoRepositoryLocal::atualizarVendaOrdemPagamento(const VendaOrdemPagamentoDto& ordem) const {
    ColumnMap values = toMap(ordem);
    // The object may carry a different key from the stored row, and leaving it in would rewrite
    // the primary key. All other mapped columns are overwritten.
    values.remove(getIdColumnName());
    // Both conditions are needed: with orders 7 and 8 on one sale, updating 8 leaves 7 untouched.
    // If no row matches, nothing is inserted.
    translating(Operacao::Update, ordem.idVenda, [&] {
        return database()->update(getTableName(), values, QStringLiteral("id_venda = ? AND id_ordem_pagamento = ?"),
                                  {ordem.idVenda, ordem.idOrdemPagamento});
    });
}
