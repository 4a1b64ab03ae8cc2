/*
 * Runs a standalone table's repository against the sample database and checks what each operation
 * leaves in the rows, in the record passed in and in the error raised. Rows are mostly written
 * through the repository itself, then read back with and without the deleted ones. The expected
 * counts rely on each test starting with empty tables. PedidoTesteRepository joins in where two
 * tables have to be told apart.
 */
#include <gtest/gtest.h>

#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/repositories/testdata/sample_repositories.h"

namespace {

class SingleTableRepositoryTest : public SampleDatabaseTest {
protected:
    NotaTesteRepository repo;

    // Gives back just the id; the record with its generated fields is dropped, so a test that
    // needs those saves its own.
    QString saved(const QString& descricao, const QString& codigo = QString()) {
        NotaTesteDto nota = novaNota(descricao, codigo);
        return repo.save(nota, false);
    }
    // Expects the id of a live row, since getById leaves deleted ones out and the result is used
    // at once. The deletion works on a copy, so a record the test still holds keeps no deletion
    // time.
    void softDelete(const QString& id) {
        NotaTesteDto nota = *repo.getById(id);
        repo.deleteRecord(nota);
    }
};

TEST_F(SingleTableRepositoryTest, SaveGeneratesIdAndCreationTimeAndKeepsAGivenId) {
    NotaTesteDto nota = novaNota("Primeira");
    const QString id = repo.save(nota, false);
    EXPECT_EQ(id.size(), 36);
    // save takes the record by reference and writes the generated id and creation time back into
    // it.
    EXPECT_EQ(nota.base->id, id);
    ASSERT_FALSE(nota.base->dataHoraCriado.isNull());

    const NotaTesteDto lida = *repo.getById(id);
    EXPECT_EQ(lida.descricao, "Primeira");
    EXPECT_EQ(BaseDtoTime::toIso(lida.base->dataHoraCriado), BaseDtoTime::toIso(nota.base->dataHoraCriado));
    EXPECT_TRUE(lida.base->dataHoraDeletado.isNull());

    NotaTesteDto comId = novaNota("Segunda");
    comId.base->id = "id-dado";
    EXPECT_EQ(repo.save(comId, false), "id-dado");
}

TEST_F(SingleTableRepositoryTest, ReadsSkipDeletedRowsUnlessAsked) {
    const QString viva = saved("viva");
    const QString apagada = saved("apagada");
    softDelete(apagada);

    EXPECT_EQ(repo.getAll().size(), 1);
    // getAll clears only the id of the options, so the deleted flag reaches the read.
    ReadOptions<NotaTesteDto> all;
    all.deleted = true;
    EXPECT_EQ(repo.getAll(all).size(), 2);
    EXPECT_FALSE(repo.getById(apagada).has_value());
    ASSERT_TRUE(repo.getById(apagada, true).has_value());
    EXPECT_FALSE(repo.getById(apagada, true)->base->dataHoraDeletado.isNull());
    EXPECT_TRUE(repo.dataExists(apagada)) << "deleted rows still exist";
    EXPECT_FALSE(repo.dataExists("ausente"));
    EXPECT_EQ(repo.getNumberOfRows(), 1);
    EXPECT_EQ(repo.getNumberOfRows(true), 2);
    EXPECT_TRUE(repo.exists());
    // An empty condition adds no parentheses, which leaves the live filter as the whole WHERE.
    EXPECT_TRUE(repo.exists("", {}));
    // The row is there and matches, but only as a deleted one, and the live filter is joined with
    // AND.
    EXPECT_FALSE(repo.exists("descricao = ?", {"apagada"}));
    EXPECT_TRUE(repo.get().has_value());
    EXPECT_EQ(repo.get()->base->id, viva);
}

// A read by key alone goes through a statement built once per table: reads of two tables by the
// same key, live and deleted rows asked for in turn, each find only what their own table holds.
TEST_F(SingleTableRepositoryTest, AReadByKeyFindsItsOwnTablesRowWhateverWasReadBefore) {
    NotaTesteDto nota = novaNota("nota");
    // The same id in both tables means that a statement kept under the wrong table would still
    // find a row, and the wrong content would show it.
    nota.base->id = "mesmo";
    repo.save(nota, false);
    PedidoTesteRepository pedidos;
    PedidoTesteDto pedido = novoPedido(0);
    pedido.base->id = "mesmo";
    pedidos.save(pedido, false);
    // With this row deleted, the live read and the read of deleted rows must give different
    // answers for one id, so mixing up the two texts would fail below.
    pedidos.deleteRecord(*pedidos.getById("mesmo"));
    // By the second round every text has been built, so both the building and the reuse are
    // covered.
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        ASSERT_TRUE(repo.getById("mesmo").has_value());
        EXPECT_EQ(repo.getById("mesmo")->descricao, "nota");
        EXPECT_FALSE(pedidos.getById("mesmo").has_value()) << "a deleted row is left out";
        ASSERT_TRUE(pedidos.getById("mesmo", true).has_value());
        EXPECT_EQ(pedidos.getById("mesmo", true)->cliente, "Maria");
        ASSERT_TRUE(repo.getById("mesmo", true).has_value());
        EXPECT_FALSE(repo.getById("ausente", true).has_value());
        // Whether a row exists is asked of its own table too, a deleted one included.
        EXPECT_TRUE(repo.dataExists("mesmo"));
        EXPECT_TRUE(pedidos.dataExists("mesmo"));
        // The id asked for is the text "nota", a description in the other table and no key in this
        // one.
        EXPECT_FALSE(pedidos.dataExists(repo.getById("mesmo")->descricao));
        EXPECT_FALSE(repo.dataExists("ausente"));
    }
}

TEST_F(SingleTableRepositoryTest, CallersConditionCannotReachPastTheLiveRowFilter) {
    saved("a");
    softDelete(saved("b"));
    ReadOptions<NotaTesteDto> either;
    // AND binds tighter than OR: without parentheses this would read as descricao = 'b' OR
    // (descricao = 'a' AND live), and the deleted "b" would come back too.
    either.where = "descricao = ? OR descricao = ?";
    either.whereArgs = {"b", "a"};  // the deleted row matches the first alternative
    const QList<NotaTesteDto> found = repo.getFull(either);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().descricao, "a");

    // The options are reused, so the two bound descriptions are now followed by the key's value.
    either.id = found.first().base->id;
    EXPECT_EQ(repo.getFull(either).size(), 1) << "condition, live filter and key together";
    // The SQL still matches the row "a"; it is this predicate on the finished record that turns it
    // away.
    either.test = [](const NotaTesteDto& n) { return n.descricao != "a"; };
    EXPECT_TRUE(repo.getFull(either).isEmpty());
}

TEST_F(SingleTableRepositoryTest, UpdateWritesTheWholeRowAndRefusesAMissingOne) {
    NotaTesteDto nota = novaNota("antes");
    repo.save(nota, false);
    nota.descricao = "depois";
    EXPECT_EQ(repo.update(nota, false), 1);
    EXPECT_EQ(repo.getById(nota.base->id)->descricao, "depois");
    // The record had no change time when saved; update stamps it before writing the row.
    EXPECT_FALSE(repo.getById(nota.base->id)->base->dataHoraUltimaAlteracao.isNull());

    NotaTesteDto ausente = novaNota("x");
    // It has an id and a creation time like a stored record, but no row matches it, and update
    // turns a count of 0 into an exception.
    ausente.base->id = "nao-existe";
    ausente.base->dataHoraCriado = BaseDtoTime::now();
    try {
        repo.update(ausente, false);
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Nenhum registro atualizado");
    }
}

TEST_F(SingleTableRepositoryTest, UpdateOfALiveRecordRevivesItsDeletedRow) {
    NotaTesteDto nota = novaNota("volta");
    repo.save(nota, false);
    softDelete(nota.base->id);
    // nota still carries no deletion time, because the helper deleted through its own copy. Update
    // therefore takes the live path and writes the whole row, clearing the stored deletion time.
    repo.update(nota, false);
    EXPECT_TRUE(repo.getById(nota.base->id).has_value());
}

TEST_F(SingleTableRepositoryTest, UpdateCarryingADeletionTimeWritesOnlyThatTime) {
    NotaTesteDto nota = novaNota("original");
    repo.save(nota, false);
    const QDateTime quando(QDate(2024, 3, 5), QTime(14, 7, 9, 250));
    nota.descricao = "mudada";
    nota.base->dataHoraDeletado = quando;
    // A record with a deletion time is sent to deleteRecord, so the new description is not written
    // and the given time is kept to the millisecond.
    repo.update(nota, false);
    const NotaTesteDto lida = *repo.getById(nota.base->id, true);
    EXPECT_EQ(lida.descricao, "original");
    EXPECT_EQ(BaseDtoTime::toIso(lida.base->dataHoraDeletado), "2024-03-05T14:07:09.250");
}

TEST_F(SingleTableRepositoryTest, DeleteStampsNowOnlyWhenTheRecordCarriesNoTime) {
    NotaTesteDto nota = novaNota("x");
    repo.save(nota, false);
    NotaTesteDto semId = novaNota("y");
    // Never saved, so it has no row: a delete reports 0 where an update would throw.
    EXPECT_EQ(repo.deleteRecord(semId), 0);

    // One millisecond of margin for the comparison with the stored time.
    const QDateTime antes = QDateTime::currentDateTime().addMSecs(-1);
    EXPECT_EQ(repo.deleteRecord(nota), 1);
    const QDateTime primeira = repo.getById(nota.base->id, true)->base->dataHoraDeletado;
    EXPECT_GE(primeira, antes);
    EXPECT_FALSE(nota.base->isDeleted()) << "the record itself is not changed";
    // nota_teste has no such column, so naming it in the delete's values would make the UPDATE
    // fail.
    EXPECT_FALSE(repo.generateDeleteMap(nota).contains("id_dispositivo"));
}

TEST_F(SingleTableRepositoryTest, FailedInsertKeepsTheRecordNewAndTranslatesTheError) {
    // Occupies code "C1" for the first case and is the one row that must remain at the end.
    saved("um", "C1");
    struct Case {
        const char* name;
        NotaTesteDto nota;
        QString message;
    };
    // The first case breaks UNIQUE on codigo, the second is stopped by validate, and the third
    // sends a null description as NULL into a NOT NULL column.
    const std::vector<Case> cases = {
        {"duplicate code", novaNota("dois", "C1"), "Já existe um dado cadastrado, chave (codigo)."},
        {"refused by validate", novaNota("inválida"), "Informe uma descrição válida."},
        {"missing required column", novaNota(QString()), "Campo obrigatório não informado."},
    };
    // Each case is copied because save changes the record and the list is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        try {
            repo.save(c.nota, false);
            ADD_FAILURE();
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), c.message);
        }
        // The id may stay after a failure, but the creation time must not.
        EXPECT_TRUE(c.nota.base->dataHoraCriado.isNull()) << "a second save must insert again";
        EXPECT_FALSE(c.nota.base->id.isNull());
    }
    // Deleted rows are counted too, so no failed insert left anything behind.
    EXPECT_EQ(repo.getNumberOfRows(true), 1);
}

TEST_F(SingleTableRepositoryTest, SaveInBatchStoresRecordsExactlyAsTheyCome) {
    NotaTesteDto vinda = novaNota("da nuvem");
    vinda.base->id = "nuvem-1";
    NotaTesteDto semCriacao = novaNota("sem criação");
    semCriacao.base->id = "nuvem-2";
    vinda.base->dataHoraCriado = QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5));
    Batch batch;
    repo.saveInBatch({vinda, semCriacao}, batch);
    // saveInBatch only adds the inserts to the batch; the rows are written here.
    db()->commit(batch);
    EXPECT_EQ(BaseDtoTime::toIso(repo.getById("nuvem-1")->base->dataHoraCriado), "2023-01-02T03:04:05.000");
    // A plain save would have filled in the creation time; the batch keeps it absent.
    EXPECT_TRUE(repo.getById("nuvem-2")->base->dataHoraCriado.isNull());
}

TEST_F(SingleTableRepositoryTest, AbsentIdIsAnArgumentError) {
    // QString() is null, which is what the check looks at; an empty, non-null text would pass it.
    EXPECT_THROW(repo.getById(QString()), ArgumentError);
    EXPECT_THROW(repo.dataExists(QString()), ArgumentError);
}

TEST_F(SingleTableRepositoryTest, ReadsAndWritesFailWhileTheDatabaseIsLocked) {
    // The lock is set on the helper class, not on repo, so a repository made beforehand is refused
    // as well, for writes and reads alike.
    SQFLiteHelper::setBancoBloqueado(true);
    NotaTesteDto nota = novaNota("x");
    EXPECT_THROW(repo.save(nota, false), AppException);
    EXPECT_THROW(repo.getAll(), AppException);
}

TEST_F(SingleTableRepositoryTest, SettingsTableWithOnlyADeletedRowGivesNothing) {
    softDelete(saved("config"));
    // A deleted row counts as no settings at all, so get() comes back empty instead of reviving
    // it.
    EXPECT_FALSE(repo.get().has_value());
}

}  // namespace
