/*
 * Keeps the record of where moved sale lines came from, mapping each transfer to and from its row.
 * Reading is strict: a missing required column or an unknown operation throws instead of giving a
 * half-filled transfer. fromMapVendaItem renames the aliased columns of a wider query and then
 * shares fromMap.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"

#include "app/shared/repositories/column_values.h"

void VendaItemTransferenciaRepositoryLocal::create(Batch& batch) const {
    // id_venda_item is a foreign key and follows a changed line id, while id_venda_original is a
    // plain text with no reference. A transfer can therefore be stored even if its original sale
    // is not in this database.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_item_transferencia (
        id_venda_item_transferencia TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_venda_original TEXT NOT NULL,
        id_venda_item TEXT NOT NULL REFERENCES venda_item(id_venda_item) ON UPDATE CASCADE,
        data_hora_abertura_venda_original TEXT NOT NULL,
        qtd REAL NOT NULL,
        operacao INTEGER NOT NULL
    );)sql"));
    // SQLite does not index a referencing column by itself, so finding a line's transfers would
    // scan the table without this.
    batch.execute(QStringLiteral(R"sql(CREATE INDEX idx_venda_item_transferencia_id_venda_item ON venda_item_transferencia (id_venda_item);)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE INDEX IF NOT EXISTS idx_venda_item_transferencia_id_venda_original ON venda_item_transferencia (id_venda_original);)sql"));
}

const QList<AliasedColumn>& VendaItemTransferenciaRepositoryLocal::colunasVenda() {
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_item_transferencia"),
        {"id_venda_item_transferencia", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
         "id_venda_original", "id_venda_item", "data_hora_abertura_venda_original", "qtd", "operacao"});
    return colunas;
}

ColumnMap VendaItemTransferenciaRepositoryLocal::toMap(const VendaItemTransferenciaDto& t) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(t.base);
    map.insert(QStringLiteral("id_venda_original"), fromText(t.idVendaOriginal));
    map.insert(QStringLiteral("id_venda_item"), fromText(t.idVendaItem));
    map.insert(QStringLiteral("data_hora_abertura_venda_original"), fromDateTime(t.dataHoraAberturaVendaOriginal));
    map.insert(QStringLiteral("qtd"), t.qtd);
    map.insert(QStringLiteral("operacao"), EnumOperacaoTransferenciaHelper::value(t.operacao));
    return map;
}

VendaItemTransferenciaDto VendaItemTransferenciaRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaItemTransferenciaDto t;
    t.base = baseFromMap(row);
    t.idVendaOriginal = required(row, QStringLiteral("id_venda_original")).toString();
    t.idVendaItem = required(row, QStringLiteral("id_venda_item")).toString();
    // Called only for its check, with the result dropped: it throws if the opening time is
    // missing, before the next line converts it.
    required(row, QStringLiteral("data_hora_abertura_venda_original"));
    t.dataHoraAberturaVendaOriginal = dateTime(row, QStringLiteral("data_hora_abertura_venda_original"));
    t.qtd = requiredReal(row, QStringLiteral("qtd"));
    const auto operacao = EnumOperacaoTransferenciaHelper::getByValue(integer(row, QStringLiteral("operacao")));
    // A number that matches no known operation stops the read, so the dereference below has a
    // value.
    if (!operacao) throw AppException(QStringLiteral("Operação de transferência inválida."));
    t.operacao = *operacao;
    return t;
}

VendaItemTransferenciaDto VendaItemTransferenciaRepositoryLocal::fromMapVendaItem(const SqlRow& row) const {
    return fromMap(AliasedColumns::unaliased(row, colunasVenda()));
}

// Zero and negative quantities are refused, and 0.001 passes. The tolerance flag makes no
// difference.
void VendaItemTransferenciaRepositoryLocal::validate(const VendaItemTransferenciaDto& t, bool) const {
    if (t.qtd <= 0) throw AppException(QStringLiteral("A quantidade deve ser maior que zero."));
}
