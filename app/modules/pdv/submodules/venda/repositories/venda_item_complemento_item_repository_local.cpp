/*
 * Stores a sale line's add-ons: it creates their table and index, and converts add-ons to and from
 * column maps. Two ways lead back from a row: fromMap reads plain column names, while fromMapVenda
 * takes a row of the sale's joined read, undoes the aliases listed by colunasVenda and hands the
 * result to fromMap. A column added to the table therefore has to be added to the alias list and
 * to both map methods as well.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_item_complemento_item_repository_local.h"

#include "app/shared/repositories/column_values.h"

void VendaItemComplementoItemRepositoryLocal::create(Batch& batch) const {
    // ON UPDATE CASCADE carries a changed parent id into these rows. No delete action is given, so
    // with foreign keys enforced SQLite refuses to remove a line or add-on that is still
    // referenced here.
    batch.execute(QStringLiteral(
        "CREATE TABLE venda_item_complemento_item (\n"
        "  id_venda_item_complemento_item TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda_item TEXT NOT NULL REFERENCES venda_item(id_venda_item) ON UPDATE CASCADE,\n"
        "  id_prod_complemento TEXT REFERENCES prod_complemento(id_prod_complemento) ON UPDATE CASCADE,\n"
        "  descricao TEXT,\n"
        "  preco REAL,\n"
        "  descricao_complemento TEXT,\n"
        "  limite_minimo_complemento DOUBLE,\n"
        "  limite_maximo_complemento DOUBLE\n"
        ")"));
    // SQLite does not index a foreign key's own column by itself, so without this, finding the
    // add-ons of one line scans the table.
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_item_complemento_item_id_venda_item ON venda_item_complemento_item "
                                 "(id_venda_item);"));
}

const QList<AliasedColumn>& VendaItemComplementoItemRepositoryLocal::colunasVenda() {
    // Built on first use and kept for the program's life, so the returned reference stays valid.
    // id_venda_item is not in the list; fromMapVenda supplies it.
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_item_complemento_item"),
        {"id_venda_item_complemento_item", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
         "id_prod_complemento", "descricao", "preco", "descricao_complemento", "limite_minimo_complemento",
         "limite_maximo_complemento"},
        {"id_prod_complemento", "descricao", "preco", "descricao_complemento",
         "limite_minimo_complemento", "limite_maximo_complemento"});
    return colunas;
}

ColumnMap VendaItemComplementoItemRepositoryLocal::toMap(const VendaItemComplementoItemDto& c) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(c.base);
    map.insert(QStringLiteral("id_venda_item"), fromText(c.idVendaItem));
    map.insert(QStringLiteral("id_prod_complemento"), fromText(c.idComplemento));
    map.insert(QStringLiteral("descricao"), fromText(c.descricao));
    map.insert(QStringLiteral("preco"), c.preco);
    map.insert(QStringLiteral("descricao_complemento"), fromText(c.descricaoComplemento));
    map.insert(QStringLiteral("limite_minimo_complemento"), fromNumber(c.limiteMinimoComplemento));
    map.insert(QStringLiteral("limite_maximo_complemento"), fromNumber(c.limiteMaximoComplemento));
    return map;
}

VendaItemComplementoItemDto VendaItemComplementoItemRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaItemComplementoItemDto c;
    c.base = baseFromMap(row);
    c.idVendaItem = text(row, QStringLiteral("id_venda_item"));
    c.idComplemento = text(row, QStringLiteral("id_prod_complemento"));
    c.descricao = text(row, QStringLiteral("descricao"));
    c.preco = requiredReal(row, QStringLiteral("preco"));
    c.descricaoComplemento = text(row, QStringLiteral("descricao_complemento"));
    c.limiteMinimoComplemento = real(row, QStringLiteral("limite_minimo_complemento"));
    c.limiteMaximoComplemento = real(row, QStringLiteral("limite_maximo_complemento"));
    return c;
}

// The line's id is the line's own column of the joined row.
VendaItemComplementoItemDto VendaItemComplementoItemRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    SqlRow plain = AliasedColumns::unaliased(row, colunasVenda());
    // Has to come after unaliased(), whose column list lacks the line's id; without it fromMap
    // would find no id_venda_item.
    plain.insert(QStringLiteral("id_venda_item"), row.value(QStringLiteral("id_venda_item")));
    return fromMap(plain);
}
