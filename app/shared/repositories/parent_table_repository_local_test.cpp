/*
 * Tests the parent repository against a real sample database, with an order (pedido) and its item
 * lines. Each test builds a record in memory, writes it through the repository and then checks
 * both sides: the rows, counted with plain SQL, and the record, whose ids and creation times the
 * writes change. The cases cover saving, a failure halfway, updating mixed children, soft
 * deletion, clearing the tables, batch import and refused ids.
 */
#include <gtest/gtest.h>

#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/repositories/testdata/sample_repositories.h"

namespace {

class ParentTableRepositoryTest : public SampleDatabaseTest {
protected:
    PedidoTesteRepository repo;

    // The condition goes into the SQL as it is; the default "1" holds for every row, so
    // soft-deleted items are counted too.
    qint64 itemRows(const QString& where = "1") {
        return count("SELECT COUNT(*) FROM pedido_item_teste WHERE " + where);
    }
};

TEST_F(ParentTableRepositoryTest, SaveWritesParentAndChildrenCarryingItsId) {
    PedidoTesteDto pedido = novoPedido(2);
    const QString id = repo.save(pedido, false);
    const PedidoTesteDto lido = *repo.getById(id);
    ASSERT_EQ(lido.itens.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(lido.itens[i].idPedido, id);
        EXPECT_EQ(lido.itens[i].base->id, pedido.itens[i].base->id) << "ids reach the record";
    }
    EXPECT_FALSE(pedido.itens[0].base->dataHoraCriado.isNull());
}

TEST_F(ParentTableRepositoryTest, FailingChildLeavesNothingBehindAndTheRecordNew) {
    // The first pass lets save open the transaction, the second runs inside one the caller opened;
    // both must roll back alike.
    for (bool ownTransaction : {true, false}) {
        SCOPED_TRACE(ownTransaction ? "save" : "saveInTransaction");
        PedidoTesteDto pedido = novoPedido(3);
        // The null text sits in the last item, so the parent and two items are already written
        // when the insert fails.
        pedido.itens[2].descricao = QString();  // NOT NULL column
        try {
            if (ownTransaction) {
                repo.save(pedido, false);
            } else {
                db()->transaction([&](Transaction& txn) { repo.saveInTransaction(pedido, txn, false); });
            }
            ADD_FAILURE();
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), "Campo obrigatório não informado.");
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM pedido_teste"), 0);
        EXPECT_EQ(itemRows(), 0);
        // The rollback undoes rows but not memory: the creation times are null again only because
        // the repository puts them back. Left set, they would make the next save treat the record
        // as already stored.
        EXPECT_TRUE(pedido.base->dataHoraCriado.isNull());
        for (const auto& item : pedido.itens) EXPECT_TRUE(item.base->dataHoraCriado.isNull());

        pedido.itens[2].descricao = "corrigido";
        repo.save(pedido, false);  // the same record saves once fixed
        EXPECT_EQ(itemRows("id_pedido_teste = '" + pedido.base->id + "'"), 3);
        // The second pass expects zero rows after its failure, so it must start from empty tables.
        repo.deleteAll();
    }
    EXPECT_TRUE(logText().contains("Falha ao salvar um registro de pedido_item_teste"));
}

TEST_F(ParentTableRepositoryTest, UpdateInsertsNewUpdatesStoredAndDeletesMarkedChildren) {
    PedidoTesteDto pedido = novoPedido(4);
    repo.save(pedido, false);
    const QString removido = pedido.itens[3].base->id;
    const QString apagadoDaTabela = pedido.itens[2].base->id;
    // Removes the row behind the record's back: the item in memory still counts as stored, but an
    // update finds no row for it.
    db()->execute("DELETE FROM pedido_item_teste WHERE id_pedido_item_teste = ?", {apagadoDaTabela});

    pedido.itens[0].descricao = "alterado";
    pedido.itens[1].base->dataHoraDeletado = BaseDtoTime::now();
    pedido.itens.removeAt(3);  // out of the list: not touched
    PedidoItemTesteDto novo;
    novo.base = BaseDtoFields();
    novo.descricao = "novo";
    pedido.itens.append(novo);
    EXPECT_EQ(repo.update(pedido, false), 1);

    const PedidoTesteDto lido = *repo.getById(pedido.base->id);
    QStringList descricoes;
    for (const auto& item : lido.itens) descricoes << item.descricao;
    // The second item is missing because it was soft-deleted. "Item 4" left the list but kept its
    // row, and "Item 3" comes after it because its row was inserted anew.
    EXPECT_EQ(descricoes, QStringList({"alterado", "Item 4", "Item 3", "novo"}));
    EXPECT_EQ(itemRows("id_pedido_item_teste = '" + apagadoDaTabela + "'"), 1)
        << "a stored child whose row vanished is inserted again under its id";
    EXPECT_EQ(itemRows("id_pedido_item_teste = '" + removido + "' AND data_hora_deletado IS NULL"), 1);
    EXPECT_EQ(itemRows("data_hora_deletado IS NOT NULL"), 1);
}

// A child table that keeps no unchanged rows (every table but a few) writes each stored child
// again when its parent is saved, unchanged or not: its last-change time moves for the sync.
TEST_F(ParentTableRepositoryTest, UpdateWritesEveryStoredChildAgainUnchangedOrNot) {
    PedidoTesteDto pedido = novoPedido(3);
    repo.save(pedido, false);
    const QString antes = "2026-01-01T00:00:00.000";
    // Sets every row back to a fixed old time, so a row the update skipped would still carry it
    // and be counted below.
    db()->execute("UPDATE pedido_item_teste SET data_hora_ultima_alteracao = ?", {antes});
    pedido.itens[1].descricao = "alterado";
    repo.update(pedido, false);
    EXPECT_EQ(itemRows("data_hora_ultima_alteracao = '" + antes + "'"), 0);
    EXPECT_EQ(itemRows(), 3);
}

TEST_F(ParentTableRepositoryTest, MissingParentRowWritesNoChild) {
    PedidoTesteDto pedido = novoPedido(1);
    pedido.base->id = "sumiu";
    // A creation time marks the record as stored, though no row has this id. The update then
    // changes 0 rows and throws before it reaches the children.
    pedido.base->dataHoraCriado = BaseDtoTime::now();
    try {
        repo.update(pedido, false);
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Nenhum registro atualizado");
    }
    EXPECT_EQ(itemRows(), 0);
}

TEST_F(ParentTableRepositoryTest, OneDeletionTimeReachesTheParentAndEveryStoredChild) {
    BaseCentralizadaDeTeste central;
    central.setIdDispositivo("dispositivo-daqui");

    PedidoTesteDto pedido = novoPedido(2);
    repo.save(pedido, false);
    // This item has no creation time, so it counts as never stored; the stamp reaches it in
    // memory, but the delete must not create a row for it.
    PedidoItemTesteDto nuncaSalvo;
    nuncaSalvo.base = BaseDtoFields();
    nuncaSalvo.descricao = "nunca salvo";
    pedido.itens.append(nuncaSalvo);

    // The stamp changes memory only, so it has to come before deleteRecord, which then writes that
    // one time to the parent and its items.
    repo.setDataHoraDeletadoInParentAndChildDtos(pedido);
    EXPECT_EQ(repo.deleteRecord(pedido), 1);
    const QString quando = BaseDtoTime::toIso(pedido.base->dataHoraDeletado);
    EXPECT_EQ(count("SELECT COUNT(*) FROM pedido_teste WHERE data_hora_deletado = ?", {quando}), 1);
    EXPECT_EQ(itemRows("data_hora_deletado = '" + quando + "'"), 2);
    EXPECT_EQ(itemRows(), 2) << "a child never stored gets no row";
    // getById leaves out deleted records unless asked for them.
    EXPECT_FALSE(repo.getById(pedido.base->id).has_value());

    pedido.idDispositivo = "outro";
    EXPECT_EQ(repo.generateDeleteMap(pedido).value("id_dispositivo").toString(), "outro")
        << "a record carrying its deletion keeps its own device";
    // Without a deletion time of its own the record counts as deleted here, so the map takes this
    // device's id instead of "outro".
    pedido.base->dataHoraDeletado = QDateTime();
    EXPECT_EQ(repo.generateDeleteMap(pedido).value("id_dispositivo").toString(), "dispositivo-daqui");
}

TEST_F(ParentTableRepositoryTest, UpdateOfADeletedParentSoftDeletesItsChildrenToo) {
    PedidoTesteDto pedido = novoPedido(2);
    repo.save(pedido, false);
    // Only the parent is marked; the items carry no deletion time. The update writes the record
    // first and then ends in the delete, which reaches the stored items as well.
    pedido.base->dataHoraDeletado = BaseDtoTime::now();
    EXPECT_EQ(repo.update(pedido, false), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM pedido_teste WHERE data_hora_deletado IS NULL"), 0);
    EXPECT_EQ(itemRows("data_hora_deletado IS NULL"), 0);
}

TEST_F(ParentTableRepositoryTest, DeleteAllEmptiesChildrenBeforeTheParent) {
    PedidoTesteDto pedido = novoPedido(2);
    repo.save(pedido, false);
    EXPECT_NO_THROW(repo.deleteAll()) << "foreign keys are on: the parent cannot go first";
    EXPECT_EQ(count("SELECT COUNT(*) FROM pedido_teste"), 0);
    EXPECT_EQ(itemRows(), 0);
}

TEST_F(ParentTableRepositoryTest, SaveInBatchStoresTreesAsTheyCome) {
    PedidoTesteDto pedido = novoPedido(2);
    // Ids are set by hand because imported records bring their own, and the items must be found
    // under this parent.
    pedido.base->id = "nuvem";
    for (int i = 0; i < 2; ++i) pedido.itens[i].base->id = QStringLiteral("nuvem-%1").arg(i);
    QList<PedidoTesteDto> pedidos{pedido};
    Batch batch;
    repo.saveInBatch(pedidos, batch);
    // saveInBatch only queues the statements; the rows exist once the batch is committed.
    db()->commit(batch);
    EXPECT_EQ(repo.getById("nuvem")->itens.size(), 2);
    // The creation time stays null as it came, whereas save would have filled it in.
    EXPECT_TRUE(repo.getById("nuvem")->base->dataHoraCriado.isNull());
}

TEST_F(ParentTableRepositoryTest, EmptyOrAbsentIdIsRefusedBeforeTheDatabase) {
    // With the database blocked, an ArgumentError can only come from the id check that runs ahead
    // of the read.
    SQFLiteHelper::setBancoBloqueado(true);  // any database access would fail differently
    EXPECT_THROW(repo.getById(""), ArgumentError);
    EXPECT_THROW(repo.getById(QString()), ArgumentError);
}

}  // namespace
