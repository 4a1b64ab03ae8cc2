/*
 * Turns a sale's service session into a row of venda_atendimento and back. A row read from the
 * table itself goes straight to `fromMap`; one read in a join comes under prefixed names, which
 * are first turned back into the table's own, so both paths share one mapping. A new column
 * therefore has to be added to the table, the list of joined columns and both directions of the
 * mapping together.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"

#include "app/shared/repositories/column_values.h"

void VendaAtendimentoChildRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_atendimento (
        id_venda_atendimento TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,
        id_mesa_config TEXT REFERENCES mesa_config(id_mesa_config) ON UPDATE CASCADE,
        id_comanda_config TEXT REFERENCES comanda_config(id_comanda_config) ON UPDATE CASCADE,
        identificador TEXT,
        em_fechamento INTEGER NOT NULL DEFAULT 0,
        versao INTEGER NOT NULL DEFAULT 1,
        localizacao TEXT
    );)sql"));
    // SQLite does not index a referencing column by itself; without this, finding a sale's session
    // would scan the whole table.
    batch.execute(QStringLiteral(R"sql(CREATE INDEX idx_venda_atendimento_id_venda ON venda_atendimento(id_venda);)sql"));
}

// Built once and returned by reference, so the aliases a query selects and those `fromMapVenda`
// undoes come from the same list.
const QList<AliasedColumn>& VendaAtendimentoChildRepositoryLocal::colunasVenda() {
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_atendimento"),
        {"id_venda_atendimento", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao", "id_venda",
         "id_mesa_config", "id_comanda_config", "identificador", "em_fechamento", "versao", "localizacao"});
    return colunas;
}

ColumnMap VendaAtendimentoChildRepositoryLocal::toMap(const VendaAtendimentoDto& a) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(a.base);
    map.insert(QStringLiteral("id_venda"), fromText(a.idVenda));
    // An empty id has to become NULL here: as text it would refer to a table that does not exist,
    // and `IS NOT NULL` would count a loose session as one with a table.
    map.insert(QStringLiteral("id_mesa_config"), fromId(a.idMesa));
    map.insert(QStringLiteral("id_comanda_config"), fromId(a.idComanda));
    map.insert(QStringLiteral("identificador"), fromText(a.identificador));
    map.insert(QStringLiteral("em_fechamento"), fromFlag(a.emFechamento));
    map.insert(QStringLiteral("versao"), a.versao);
    map.insert(QStringLiteral("localizacao"), fromText(a.localizacao));
    return map;
}

VendaAtendimentoDto VendaAtendimentoChildRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaAtendimentoDto a;
    a.base = baseFromMap(row);
    a.idVenda = text(row, QStringLiteral("id_venda"));
    a.idMesa = text(row, QStringLiteral("id_mesa_config"));
    a.idComanda = text(row, QStringLiteral("id_comanda_config"));
    a.identificador = required(row, QStringLiteral("identificador")).toString();
    a.emFechamento = flag(row, QStringLiteral("em_fechamento"));
    a.versao = required(row, QStringLiteral("versao")).toInt();
    a.localizacao = text(row, QStringLiteral("localizacao"));
    return a;
}

VendaAtendimentoDto VendaAtendimentoChildRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    return fromMap(AliasedColumns::unaliased(row, colunasVenda()));
}

// Writes the version just as the caller set it, without raising it, and does not look at how many
// rows changed: the session returned is the argument itself, not a fresh read of the row.
VendaAtendimentoDto VendaAtendimentoChildRepositoryLocal::updateEmFechamento(const VendaAtendimentoDto& a) const {
    using namespace ColumnValues;
    database()->execute(
        QStringLiteral("UPDATE venda_atendimento SET em_fechamento = ?, versao = ? WHERE id_venda_atendimento = ?"),
        {fromFlag(a.emFechamento), a.versao, a.base ? a.base->id : QString()});
    return a;
}
