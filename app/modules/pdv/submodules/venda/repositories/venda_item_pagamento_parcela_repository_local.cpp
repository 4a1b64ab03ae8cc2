/*
 * Stores payment shares, each a quantity and a value tied to a sale line, a composed line or a
 * service tax. The owner ids are ordinary nullable columns, so the table itself accepts a share
 * without an owner and validate() is what refuses it. Rows come back through fromMap, after
 * fromMapVenda has undone the aliases when they stem from the sale's joined read.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_item_pagamento_parcela_repository_local.h"

#include "app/shared/repositories/column_values.h"

void VendaItemPagamentoParcelaRepositoryLocal::create(Batch& batch) const {
    // IF NOT EXISTS lets this run on a database that already has the table, but it then leaves the
    // old definition as it is: a column added here does not reach such a table. SQLite does not
    // check null references, which lets a share name just one owner.
    batch.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS venda_item_pagamento_parcela (\n"
        "  id_venda_item_pagamento_parcela TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda_item TEXT REFERENCES venda_item(id_venda_item) ON UPDATE CASCADE,\n"
        "  id_venda_item_composicao TEXT REFERENCES venda_item_composicao(id_venda_item_composicao) ON UPDATE CASCADE,\n"
        "  id_venda_forma_pagamento TEXT REFERENCES venda_forma_pagamento(id_venda_forma_pagamento) ON UPDATE CASCADE,\n"
        "  quantidade REAL NOT NULL,\n"
        "  valor REAL NOT NULL,\n"
        "  id_venda_taxa_servico TEXT REFERENCES venda_taxa_servico(id_venda_taxa_servico) ON UPDATE CASCADE,\n"
        "  pago INTEGER NOT NULL DEFAULT 0\n"
        ")"));
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_venda_item_pagamento_parcela_id_venda_item ON "
                                 "venda_item_pagamento_parcela (id_venda_item);"));
    // Shares are tied to either kind of line, so each of the two ids has its own index; one on
    // id_venda_item cannot serve a search by composed line.
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_venda_item_pagamento_parcela_id_composicao ON "
                                 "venda_item_pagamento_parcela (id_venda_item_composicao);"));
}

const QList<AliasedColumn>& VendaItemPagamentoParcelaRepositoryLocal::colunasVenda() {
    // Includes all the owner ids, so a share read from the joined row can be tied to its owner
    // without other columns.
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_item_pagamento_parcela"),
        {"id_venda_item_pagamento_parcela", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
         "id_venda_item", "id_venda_item_composicao", "id_venda_taxa_servico", "id_venda_forma_pagamento",
         "quantidade", "valor", "pago"});
    return colunas;
}

ColumnMap VendaItemPagamentoParcelaRepositoryLocal::toMap(const VendaItemPagamentoParcelaDto& p) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(p.base);
    // The owner ids are written as the DTO holds them; a repository saving shares under its own
    // line has to set its id beforehand.
    map.insert(QStringLiteral("id_venda_item"), fromText(p.idVendaItem));
    map.insert(QStringLiteral("id_venda_item_composicao"), fromText(p.idVendaItemComposicao));
    map.insert(QStringLiteral("id_venda_taxa_servico"), fromText(p.idVendaTaxaServico));
    map.insert(QStringLiteral("id_venda_forma_pagamento"), fromText(p.idVendaFormaPagamento));
    map.insert(QStringLiteral("quantidade"), p.quantidade);
    map.insert(QStringLiteral("valor"), p.valor);
    map.insert(QStringLiteral("pago"), fromFlag(p.pago));
    return map;
}

VendaItemPagamentoParcelaDto VendaItemPagamentoParcelaRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaItemPagamentoParcelaDto p;
    p.base = baseFromMap(row);
    p.idVendaItem = text(row, QStringLiteral("id_venda_item"));
    p.idVendaItemComposicao = text(row, QStringLiteral("id_venda_item_composicao"));
    p.idVendaTaxaServico = text(row, QStringLiteral("id_venda_taxa_servico"));
    p.idVendaFormaPagamento = text(row, QStringLiteral("id_venda_forma_pagamento"));
    p.quantidade = requiredReal(row, QStringLiteral("quantidade"));
    p.valor = requiredReal(row, QStringLiteral("valor"));
    p.pago = flag(row, QStringLiteral("pago"));
    return p;
}

VendaItemPagamentoParcelaDto VendaItemPagamentoParcelaRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    return fromMap(AliasedColumns::unaliased(row, colunasVenda()));
}

void VendaItemPagamentoParcelaRepositoryLocal::validate(const VendaItemPagamentoParcelaDto& p, bool) const {
    const bool item = !p.idVendaItem.isEmpty();
    const bool composicao = !p.idVendaItemComposicao.isEmpty();
    // Passes when exactly one of line and composed line is set, or whenever a service tax is set.
    // A line id alone gives true != false and returns; no ids at all gives false != false and
    // throws, and so does having both line ids without a tax. The payment method's id plays no
    // part, and the tolerance flag is ignored.
    if (item != composicao || !p.idVendaTaxaServico.isEmpty()) return;
    throw AppException(QStringLiteral("Parcela deve estar vinculada a um item, composição ou taxa."));
}
