/*
 * Builds and runs the joined queries behind the cards of the tables-and-tabs screen. Both card
 * reads share one shape: a common table of open services, a first branch for the tables or the
 * tabs, and a second for the loose services, joined by UNION ALL and sorted together. The text is
 * put together from small pieces that end in a space and must keep their columns in the same order
 * in both branches. ler binds the optional ids and turns each row into a card through
 * cardMesaComandaDtoFromMap, which undoes the column aliases.
 */
#include "app/modules/mesas_comandas/repositories/mesa_comanda_repository.h"

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace mesa_comanda_repository {

// One list serves both the SELECT and the reading back, so the two cannot drift apart. The prefix
// keeps names apart that several tables share: the service's id_venda becomes
// venda_atendimento_id_venda, beside the sale's own venda_id_venda. Built once, at the first call.
const QList<AliasedColumn>& colunasAtendimentoCard() {
    static const QList<AliasedColumn> colunas = [] {
        QList<AliasedColumn> lista;
        for (const char* c : {"id_venda_atendimento", "data_hora_criado", "data_hora_ultima_alteracao", "data_hora_deletado",
                              "id_venda", "id_mesa_config", "id_comanda_config", "identificador", "em_fechamento", "versao",
                              "localizacao"})
            lista.append({QString::fromLatin1(c), QStringLiteral("venda_atendimento_") + QString::fromLatin1(c)});
        return lista;
    }();
    return colunas;
}

// Also gives the NULL columns that stand in for a table in the loose branch of sqlMesas, so a
// column added here reaches both branches.
const QList<AliasedColumn>& colunasMesaCard() {
    static const QList<AliasedColumn> colunas = [] {
        QList<AliasedColumn> lista;
        for (const char* c : {"id_mesa_config", "data_hora_criado", "data_hora_ultima_alteracao", "data_hora_deletado",
                              "numero", "bloqueada", "versao"})
            lista.append({QString::fromLatin1(c), QStringLiteral("mesa_config_") + QString::fromLatin1(c)});
        return lista;
    }();
    return colunas;
}

// The open services with what the cards show of their sale. Read off the open-sale index, named
// so that no statistics of a file talk the planner into walking the finished sales instead;
// materialised once for both branches.
QString abertos(bool comLocalizacao) {
    // Ends in a comma and a blank like each column added in the loop, so the final chop removes
    // exactly the last separator.
    QString colunas = QStringLiteral(
        "venda.id_venda AS venda_id_venda, venda.observacao AS venda_observacao, venda.versao AS venda_versao, "
        "(venda.valor_pago > 0) AS venda_tem_pagamento, ");
    for (const AliasedColumn& c : colunasAtendimentoCard()) {
        // Table mode does without the location. Both branches select from this same common table,
        // so their columns still match when it is left out.
        if (!comLocalizacao && c.column == QStringLiteral("localizacao")) continue;
        colunas += QStringLiteral("venda_atendimento.") + c.column + QStringLiteral(" AS ") + c.alias + QStringLiteral(", ");
    }
    colunas.chop(2);
    // INDEXED BY is binding in SQLite: the statement fails if idx_venda_aberta is missing or
    // cannot be used, and does not fall back to another plan.
    return QStringLiteral(
               "WITH abertos AS MATERIALIZED (SELECT %1 FROM venda INDEXED BY idx_venda_aberta "
               "INNER JOIN venda_atendimento ON venda_atendimento.id_venda = venda.id_venda "
               "WHERE venda.data_hora_finalizada IS NULL AND venda.data_hora_deletado IS NULL "
               "AND venda_atendimento.data_hora_deletado IS NULL) ")
        .arg(colunas);
}

// The newest payment order of the service's sale still waiting at a POS (status 0, pending).
QString ordemPendente() {
    // The subquery yields at most one id, so the join never multiplies a card. Orders created at
    // the same moment are settled by the higher id, which keeps the choice stable. It is a LEFT
    // JOIN so that a service without a pending order stays; for a free table the sale id is NULL,
    // matches nothing, and the order columns are NULL too.
    return QStringLiteral(
        "LEFT JOIN venda_ordem_pagamento ON venda_ordem_pagamento.id_venda_ordem_pagamento = ("
        "SELECT o.id_venda_ordem_pagamento FROM venda_ordem_pagamento o WHERE o.id_venda = abertos.venda_id_venda "
        "AND o.status = 0 AND o.data_hora_deletado IS NULL "
        "ORDER BY o.data_hora_criado DESC, o.id_venda_ordem_pagamento DESC LIMIT 1) ");
}

QString colunasOrdem() {
    return AliasedColumns::selectList(QStringLiteral("venda_ordem_pagamento"), VendaOrdemPagamentoRepositoryLocal::colunasVenda());
}

// With prefix "AND " and 2 ids this gives "AND abertos.venda_atendimento_id_venda_atendimento IN
// (?, ?) ". Only the marks go into the text; ler binds the values. Zero ids give no condition at
// all, hence no filtering.
QString filtro(const QString& prefixo, int ids) {
    if (ids <= 0) return QString();
    QStringList marcas;
    for (int i = 0; i < ids; ++i) marcas << QStringLiteral("?");
    return prefixo + QStringLiteral("abertos.venda_atendimento_id_venda_atendimento IN (") + marcas.join(QStringLiteral(", ")) +
           QStringLiteral(") ");
}

// The loose services: neither a table nor a tab. Its other card columns are null.
QString avulsos(const QString& colunasNulas, int ids) {
    // UNION ALL pairs columns by position, so the order here must be that of the first branch:
    // grupo, the open service, the payment order, then the configuration columns as NULLs. The 1
    // in grupo sorts these rows after the others. All parts go into one arg call, which does not
    // look for markers again in the text it has inserted.
    return QStringLiteral("SELECT 1 AS grupo, abertos.*, %1, %2 FROM abertos %3"
                          "WHERE abertos.venda_atendimento_id_comanda_config IS NULL "
                          "AND abertos.venda_atendimento_id_mesa_config IS NULL %4")
        .arg(colunasOrdem(), colunasNulas, ordemPendente(), filtro(QStringLiteral("AND "), ids));
}

QList<MesaComandaDto> ler(const QString& sql, const std::optional<QStringList>& ids) {
    QVariantList argumentos;
    // An absent list and an empty one both bind nothing, in step with filtro, which then writes no
    // marks. Ids a and b are bound as a, b, a, b for the four marks.
    if (ids && !ids->isEmpty()) {
        // Once for each branch.
        for (int vez = 0; vez < 2; ++vez)
            for (const QString& id : *ids) argumentos << id;
    }
    const QList<SqlRow> rows = SQFLiteHelper().getDb()->rawQuery(sql, argumentos);
    QList<MesaComandaDto> cards;
    cards.reserve(rows.size());
    for (const SqlRow& row : rows) cards.append(MesaComandaRepository::cardMesaComandaDtoFromMap(row));
    return cards;
}

}  // namespace mesa_comanda_repository

// The LEFT JOIN keeps free tables, and the WHERE drops a deleted table unless a service is still
// open on it. With ids the filter tests a column that is NULL for a free table, so free tables
// drop out as well. In the loose group the table number is NULL throughout, which leaves the
// identifier to decide the order.
QString MesaComandaRepository::sqlMesas(int ids) {
    using namespace mesa_comanda_repository;
    QString nulas;
    for (const AliasedColumn& c : colunasMesaCard()) nulas += QStringLiteral("NULL AS ") + c.alias + QStringLiteral(", ");
    nulas.chop(2);
    return abertos(false) +
           QStringLiteral("SELECT * FROM (SELECT 0 AS grupo, abertos.*, %1, %2 FROM mesa_config "
                          "LEFT JOIN abertos ON abertos.venda_atendimento_id_mesa_config = mesa_config.id_mesa_config %3"
                          "WHERE (mesa_config.data_hora_deletado IS NULL OR abertos.venda_id_venda IS NOT NULL) %4"
                          "UNION ALL %5) ORDER BY grupo, mesa_config_numero, venda_atendimento_identificador")
               .arg(colunasOrdem(), AliasedColumns::selectList(QStringLiteral("mesa_config"), colunasMesaCard()),
                    ordemPendente(), filtro(QStringLiteral("AND "), ids), avulsos(nulas, ids));
}

// The INNER JOIN leaves out tabs without an open service. Deletion of the tab itself is not
// tested, so an open service on a deleted tab still shows. The tab's number is needed for the
// sort; cardMesaComandaDtoFromMap reads none of the comanda_config columns.
QString MesaComandaRepository::sqlComandas(int ids) {
    using namespace mesa_comanda_repository;
    static const QStringList colunasComanda = {"id_comanda_config", "data_hora_criado", "data_hora_ultima_alteracao",
                                               "data_hora_deletado", "numero"};
    QString comanda;
    QString nulas;
    for (const QString& c : colunasComanda) {
        // Both %1 markers take the same name, so "numero" gives "comanda_config.numero AS
        // comanda_config_numero".
        comanda += QStringLiteral("comanda_config.%1 AS comanda_config_%1, ").arg(c);
        nulas += QStringLiteral("NULL AS comanda_config_%1, ").arg(c);
    }
    comanda.chop(2);
    nulas.chop(2);
    // This branch has no condition of its own, so the filter brings its WHERE along; without ids
    // %4 is empty and UNION ALL follows directly.
    return abertos(true) +
           QStringLiteral("SELECT * FROM (SELECT 0 AS grupo, abertos.*, %1, %2 FROM abertos "
                          "INNER JOIN comanda_config ON comanda_config.id_comanda_config = abertos.venda_atendimento_id_comanda_config "
                          "%3%4UNION ALL %5) ORDER BY grupo, comanda_config_numero, venda_atendimento_identificador")
               .arg(colunasOrdem(), comanda, ordemPendente(), filtro(QStringLiteral("WHERE "), ids), avulsos(nulas, ids));
}

// No list and an empty list both become 0, so sqlMesas writes no marks and ler binds no values.
QList<MesaComandaDto> MesaComandaRepository::getVendasAtendimentosMesasSimples(const std::optional<QStringList>& ids) const {
    return mesa_comanda_repository::ler(sqlMesas(ids ? int(ids->size()) : 0), ids);
}

QList<MesaComandaDto> MesaComandaRepository::getVendasAtendimentosComandasSimples(const std::optional<QStringList>& ids) const {
    return mesa_comanda_repository::ler(sqlComandas(ids ? int(ids->size()) : 0), ids);
}

// Counts open services of any kind, not just those of tabs. GROUP BY puts all NULL locations into
// one group, so services without a location come back as a single row.
QString MesaComandaRepository::sqlQuantidadeMesasComLocalizacao() {
    return QStringLiteral(
        "SELECT SUM(1) AS quantidade, venda_atendimento.localizacao AS mesa FROM venda "
        "INNER JOIN venda_atendimento ON venda_atendimento.id_venda = venda.id_venda "
        "WHERE venda.data_hora_finalizada IS NULL AND venda.data_hora_deletado IS NULL "
        "AND venda_atendimento.data_hora_deletado IS NULL GROUP BY venda_atendimento.localizacao");
}

QList<QuantidadeAtendimentoMesaDto> MesaComandaRepository::getQuantidadeMesasComLocalizacao() const {
    const QList<SqlRow> rows = SQFLiteHelper().getDb()->rawQuery(sqlQuantidadeMesasComLocalizacao());
    QList<QuantidadeAtendimentoMesaDto> quantidades;
    for (const SqlRow& row : rows) {
        const std::optional<qint64> quantidade = ColumnValues::integer(row, QStringLiteral("quantidade"));
        quantidades.append({quantidade ? std::optional<int>(int(*quantidade)) : std::nullopt,
                            ColumnValues::text(row, QStringLiteral("mesa"))});
    }
    return quantidades;
}

// Each part of the card is filled only if its id column holds a value, since the outer joins and
// the NULL placeholders leave the others empty. A free table has no sale, a loose service no
// table, and a row of sqlComandas brings no mesa_config columns, so its card has no table either.
MesaComandaDto MesaComandaRepository::cardMesaComandaDtoFromMap(const SqlRow& row) {
    using namespace mesa_comanda_repository;
    using namespace ColumnValues;
    MesaComandaDto card;
    if (!row.value(QStringLiteral("venda_id_venda")).isNull()) {
        VendaAtendimentoSimpleDto venda;
        // The aliases are turned back into the table's own column names first, because fromMap
        // reads a plain venda_atendimento row.
        venda.atendimento = VendaAtendimentoChildRepositoryLocal().fromMap(AliasedColumns::unaliased(row, colunasAtendimentoCard()));
        venda.idVenda = required(row, QStringLiteral("venda_id_venda")).toString();
        venda.observacao = text(row, QStringLiteral("venda_observacao"));
        venda.temPagamento = flag(row, QStringLiteral("venda_tem_pagamento"));
        venda.versao = required(row, QStringLiteral("venda_versao")).toInt();
        card.venda = std::move(venda);
    }
    if (!row.value(QStringLiteral("mesa_config_id_mesa_config")).isNull())
        card.mesa = MesaConfigRepositoryLocal().fromMap(AliasedColumns::unaliased(row, colunasMesaCard()));
    // The row goes in whole here, since fromMapVenda reads the order's columns under the names
    // that colunasOrdem selected.
    if (!row.value(QStringLiteral("id_venda_ordem_pagamento")).isNull())
        card.ordemPagamento = VendaOrdemPagamentoRepositoryLocal().fromMapVenda(row);
    return card;
}
