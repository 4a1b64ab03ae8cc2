/*
 * Stores the goods a sale took back and keeps product stock in step through three triggers, so the
 * C++ code never updates stock itself. The exchange voucher travels apart from the other columns:
 * toMap omits it, and saveInTransaction writes it with a second statement once the row exists.
 * When a sale is updated, the base class handles the returns in its list, then stored returns
 * missing from that list are deleted, which fires the trigger that takes their stock out again.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"

#include <QSet>

#include "app/shared/repositories/column_values.h"

void VendaItemDevolvidoRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_item_devolvido (
        id_venda_item_devolvido TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_cupom_troca TEXT REFERENCES cupom_troca(id_cupom_troca) ON UPDATE CASCADE,
        descricao TEXT NOT NULL,
        unidade TEXT NOT NULL,
        casas_decimais_unidade INTEGER NOT NULL,
        quantidade REAL NOT NULL,
        preco_venda REAL NOT NULL
    );)sql"));
}

void VendaItemDevolvidoRepositoryLocal::createTrigger(Batch& batch) const {
    // Adds the returned quantity only when both the return and its sale are live; a null stock
    // counts as 0. The result is rounded to the unit's decimals, but to at least 2 when the
    // product is a part in some composition. With stock 1.25 and 0.333 returned in a unit of 0
    // decimals, a part ends at 1.58 and any other product at 2; a unit of 3 decimals gives 1.583.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_devolvido_insert AFTER INSERT ON venda_item_devolvido
    WHEN new.data_hora_deletado IS NULL
        AND EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda AND data_hora_deletado IS NULL)
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) + new.quantidade, MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
    // Fires only on the change from live to deleted, so updating a deleted row again takes nothing
    // more out. It subtracts the old quantity, the one already counted: if the same UPDATE deletes
    // the row and changes 3 to 5, stock drops by 3.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_devolvido_delete AFTER UPDATE ON venda_item_devolvido
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - old.quantidade, MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = old.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = old.id_produto;
    END;)sql"));
    // Applies just the difference: a return changed from 2 to 5 adds 3, and from 5 to 2 takes 3
    // out. The row must be live before and after, so this and the delete trigger cannot both act
    // on one change. An UPDATE of the voucher alone meets neither condition and leaves stock as it
    // is.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_devolvido_update AFTER UPDATE ON venda_item_devolvido
    WHEN new.data_hora_deletado IS NULL AND new.quantidade <> old.quantidade AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) + (new.quantidade - old.quantidade), MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
}

const QList<AliasedColumn>& VendaItemDevolvidoRepositoryLocal::colunasVenda() {
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_item_devolvido"),
        {"id_venda_item_devolvido", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao", "id_venda",
         "id_produto", "quantidade", "preco_venda", "descricao", "unidade", "casas_decimais_unidade", "id_cupom_troca"});
    return colunas;
}

ColumnMap VendaItemDevolvidoRepositoryLocal::toMap(const VendaItemDevolvidoDto& d) const {
    using namespace ColumnValues;
    // Since the voucher is not in this map, writing the map over a stored row leaves its
    // id_cupom_troca untouched.
    ColumnMap map = baseToMap(d.base);
    map.insert(QStringLiteral("id_venda"), fromText(d.idVenda));
    map.insert(QStringLiteral("id_produto"), fromText(d.idProduto));
    map.insert(QStringLiteral("descricao"), fromText(d.descricao));
    map.insert(QStringLiteral("unidade"), fromText(d.unidade));
    map.insert(QStringLiteral("casas_decimais_unidade"), d.casasDecimaisUnidade);
    map.insert(QStringLiteral("quantidade"), d.quantidade);
    map.insert(QStringLiteral("preco_venda"), d.precoVenda);
    return map;
}

VendaItemDevolvidoDto VendaItemDevolvidoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaItemDevolvidoDto d;
    d.base = baseFromMap(row);
    d.idVenda = text(row, QStringLiteral("id_venda"));
    d.idProduto = required(row, QStringLiteral("id_produto")).toString();
    // Read here although toMap does not write it; the value comes from updateIdCupomVenda.
    d.idCupomTroca = text(row, QStringLiteral("id_cupom_troca"));
    d.descricao = required(row, QStringLiteral("descricao")).toString();
    d.unidade = required(row, QStringLiteral("unidade")).toString();
    d.casasDecimaisUnidade = required(row, QStringLiteral("casas_decimais_unidade")).toInt();
    d.quantidade = requiredReal(row, QStringLiteral("quantidade"));
    d.precoVenda = requiredReal(row, QStringLiteral("preco_venda"));
    return d;
}

VendaItemDevolvidoDto VendaItemDevolvidoRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    return fromMap(AliasedColumns::unaliased(row, colunasVenda()));
}

QString VendaItemDevolvidoRepositoryLocal::saveInTransaction(VendaItemDevolvidoDto& d, DatabaseExecutor& txn,
                                                             bool) const {
    // The result is kept for undoInsert, which needs it to put the DTO back if either statement
    // below fails.
    const bool preenchido = prepareInsert(d);
    try {
        translating(Operacao::Insert, d.base.id, [&] { txn.insert(getTableName(), toMap(d)); });
        // Must follow the insert: with no row to match, the UPDATE would change nothing and throw.
        // It runs even when the return has no voucher.
        updateIdCupomVenda(d, txn);
    } catch (...) {
        undoInsert(d, preenchido);
        // Rethrown so that whoever owns the transaction learns of the failure.
        throw;
    }
    return d.base.id;
}

void VendaItemDevolvidoRepositoryLocal::updateChildren(VendaDto& venda, const QString& idVenda, DatabaseExecutor& txn,
                                                       bool validacaoTolerante, const QSet<QString>& novos) const {
    ChildTableRepositoryLocal::updateChildren(venda, idVenda, txn, validacaoTolerante, novos);
    // Runs after the base class has saved the list, and reads through the same transaction so that
    // it sees those writes. New returns must have their ids by now, or they would look like
    // removed ones.
    for (const VendaItemDevolvidoDto& guardado : retirados(venda, idVenda, &txn)) deleteInTransaction(guardado, txn);
}

QList<VendaItemDevolvidoDto> VendaItemDevolvidoRepositoryLocal::retirados(const VendaDto& venda, const QString& idVenda,
                                                                          DatabaseExecutor* txn) const {
    QSet<QString> naLista;
    // Matching is by id alone. With A, B and C stored and A and C in the list, B is returned; an
    // empty list returns all the live ones.
    for (const VendaItemDevolvidoDto& item : venda.itensDevolvidos) naLista.insert(item.base.id);
    QList<VendaItemDevolvidoDto> fora;
    for (const VendaItemDevolvidoDto& guardado : getByParentInWriteOrder(QStringLiteral("id_venda"), idVenda, false, txn))
        if (!naLista.contains(guardado.base.id)) fora << guardado;
    return fora;
}

void VendaItemDevolvidoRepositoryLocal::updateIdCupomVenda(VendaItemDevolvidoDto& d, DatabaseExecutor& txn) const {
    using namespace ColumnValues;
    // One instant serves both the column and the DTO, so the two agree. The DTO gets it only after
    // a row was changed, and a failed update leaves its old time in place.
    const QDateTime agora = BaseDtoTime::now();
    const int alteradas = translating(Operacao::Update, d.base.id, [&] {
        return txn.execute(QStringLiteral("UPDATE venda_item_devolvido SET id_cupom_troca = ?, "
                                          "data_hora_ultima_alteracao = ? WHERE id_venda_item_devolvido = ?"),
                           {fromText(d.idCupomTroca), BaseDtoTime::toColumn(agora), d.base.id});
    });
    if (alteradas == 0) throw AppException(QStringLiteral("Nenhum registro atualizado."));
    d.base.dataHoraUltimaAlteracao = agora;
}

std::optional<VendaItemDevolvidoDto> VendaItemDevolvidoRepositoryLocal::getVendaItemDevolvidoById(const QString& id) const {
    // Selected under the joined read's aliases, so that fromMapVenda can read this row too.
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT %1 FROM venda_item_devolvido WHERE venda_item_devolvido.id_venda_item_devolvido = ? LIMIT 1")
            .arg(AliasedColumns::selectList(QStringLiteral("venda_item_devolvido"), colunasVenda())),
        {id});
    if (rows.isEmpty()) return std::nullopt;
    return fromMapVenda(rows.first());
}

bool VendaItemDevolvidoRepositoryLocal::verificaCupomUtilizado(const QString& idCupomTroca) const {
    // Deleted returns are not counted, so deleting the return that holds a voucher makes it read
    // as unused again.
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM venda_item_devolvido WHERE id_cupom_troca = ? "
                       "AND data_hora_deletado IS NULL) AS cupom_utilizado"),
        {idCupomTroca});
    return !rows.isEmpty() && rows.first().value(QStringLiteral("cupom_utilizado")).toInt() == 1;
}
