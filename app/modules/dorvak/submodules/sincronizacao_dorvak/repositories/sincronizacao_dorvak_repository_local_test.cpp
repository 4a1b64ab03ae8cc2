/*
 * Runs the outbox triggers and queries against a real database, so the SQL itself is under test.
 * Trigger tests write to the product, barcode, unit and settings tables and compare the resulting
 * queue; query tests insert rows with chosen times through `agendar` and call the repository. The
 * fixture leaves the outbox empty, so each row a test finds comes from that test.
 */
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/repositories/sincronizacao_dorvak_repository_local.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/modules/dorvak/submodules/config_dorvak/services/config_dorvak_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "testing/test_deployment_settings.h"

namespace {

// The outbox on a real database file with the application's whole trigger set: a local base,
// the service linked and enabled, two live products and a deleted one of the same unit.
class SincronizacaoDorvakTest : public ProdutoDatabaseTest {
protected:
    // The base is made local and the service enabled before the products are saved, so those saves
    // queue rows, as does the deletion of `apagado`. The last statement clears them; it must stay
    // last, or the expected queues would hold rows of the setup.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        setBaseCentralizada(false);
        db()->execute("UPDATE base_centralizada SET id_dispositivo = 'este'");
        // Written straight into the table, without the service, so the token is not a real
        // encrypted value. The triggers only need it to be neither NULL nor blank.
        db()->execute("INSERT INTO config_dorvak (id_config_dorvak, habilitado, token, id_dispositivo_polling) "
                      "VALUES ('c', 1, 'token-cifrado', 'este')");
        arroz = salvar(novoProduto(QStringLiteral("Arroz"), {QStringLiteral("7891000100103")})).base->id;
        feijao = salvar(novoProduto(QStringLiteral("Feijão"))).base->id;
        apagado = salvar(novoProduto(QStringLiteral("Apagado"))).base->id;
        db()->execute("UPDATE produto SET data_hora_deletado = '2026-12-01T10:00:00.000' WHERE id_produto = ?", {apagado});
        db()->execute("DELETE FROM sincronizacao_dorvak");
    }

    // The outbox as "product:operation", in insertion order.
    QStringList fila() {
        QStringList linhas;
        for (const SqlRow& r : db()->rawQuery("SELECT id_entidade, operacao FROM sincronizacao_dorvak ORDER BY id_sincronizacao_dorvak"))
            linhas << nome(r["id_entidade"].toString()) + ':' + r["operacao"].toString();
        return linhas;
    }

    // Product ids are generated, so the expectations use these labels instead. An id outside the
    // fixture comes back unchanged, which lets a test compare a product it has just created or an
    // invented id.
    QString nome(const QString& id) const {
        if (id == arroz) return QStringLiteral("arroz");
        if (id == feijao) return QStringLiteral("feijao");
        if (id == apagado) return QStringLiteral("apagado");
        return id;
    }

    // Inserts the row directly, so no trigger or gate takes part and both times are the caller's.
    // They need the full form with milliseconds, because the repository compares them as text. The
    // id need not belong to a product, and the operation is a post.
    void agendar(const QString& idProduto, const QString& criado, const QString& proximo, const QString& entidade = "produto") {
        db()->execute("INSERT INTO sincronizacao_dorvak (data_hora_criado, entidade, id_entidade, operacao, data_hora_proximo_envio) "
                      "VALUES (?, ?, ?, 'post', ?)",
                      {criado, entidade, idProduto, proximo});
    }

    qint64 linhas() { return count("SELECT COUNT(*) FROM sincronizacao_dorvak"); }

    QString arroz, feijao, apagado;
    SincronizacaoDorvakRepositoryLocal outbox;
};

// One write and the queue it must leave, in order of insertion. An empty `esperado` means the
// write must queue nothing.
struct CasoGatilho {
    const char* nome;
    std::function<void()> escrita;
    QStringList esperado;
};

// The first cases vary the write while the service is enabled; the later ones vary the settings
// around one fixed write. They share one list and one loop, so each runs under the same rollback.
TEST_F(SincronizacaoDorvakTest, TheTriggersQueueWhatTheServiceReceivesAndOnlyThrough) {
    // A subquery to be pasted into a statement, since the unit's id is not known here.
    const QString unidadeUn = QStringLiteral("(SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN')");
    QList<CasoGatilho> casos = {
        {"a price change is not watched",
         [this] { db()->execute("UPDATE produto SET preco_venda = 9.9 WHERE id_produto = ?", {arroz}); }, {}},
        {"nor a stock change, as each sale line makes",
         [this] { db()->execute("UPDATE produto SET qtd_estoque = qtd_estoque - 1 WHERE id_produto = ?", {arroz}); }, {}},
        {"a stock change written with a unit change",
         [this] {
             // The statement names a watched and an unwatched column. The unit is enough to fire
             // the trigger, and one row is queued, not one per column.
             db()->execute("UPDATE produto SET qtd_estoque = 3, id_prod_unidade = (SELECT id_prod_unidade FROM prod_unidade "
                           "WHERE descricao <> 'UN' LIMIT 1) WHERE id_produto = ?",
                           {arroz});
         },
         {"arroz:post"}},
        {"an ncm change",
         [this] { db()->execute("UPDATE produto SET ncm = '10063021' WHERE id_produto = ?", {arroz}); }, {"arroz:post"}},
        {"the same ncm written again",
         [this] {
             // The first write makes the value known and its row is thrown away. The second names
             // the watched column, so UPDATE OF lets it through, and it is the comparison of old
             // and new that must stop it.
             db()->execute("UPDATE produto SET ncm = '10063021' WHERE id_produto = ?", {arroz});
             db()->execute("DELETE FROM sincronizacao_dorvak");
             db()->execute("UPDATE produto SET ncm = '10063021' WHERE id_produto = ?", {arroz});
         },
         {}},
        {"a cleared cClassTrib",
         [this] {
             // Two real changes, NULL to '000001' and back to NULL, so two rows. The second would
             // be lost if the trigger compared with <>, which yields NULL when one side is NULL.
             db()->execute("UPDATE produto SET c_class_trib = '000001' WHERE id_produto = ?", {arroz});
             db()->execute("UPDATE produto SET c_class_trib = NULL WHERE id_produto = ?", {arroz});
         },
         {"arroz:post", "arroz:post"}},
        {"a change of a deleted product",
         [this] { db()->execute("UPDATE produto SET descricao = 'x' WHERE id_produto = ?", {apagado}); }, {}},
        {"a soft delete replaces the product's rows, due or not, with one delete",
         [this] {
             // Two rows of the product, one long due and one far in the future, and a row of
             // another product. Both of the first must go and the other must stay. The delete row
             // is inserted last, so it comes after "feijao:post".
             agendar(arroz, "2026-01-01T10:00:00.000", "2026-01-01T10:05:00.000");
             agendar(arroz, "2099-01-01T10:00:00.000", "2099-01-01T10:05:00.000");
             agendar(feijao, "2026-01-01T10:00:00.000", "2026-01-01T10:05:00.000");
             db()->execute("UPDATE produto SET data_hora_deletado = '2026-12-28T10:00:00.000' WHERE id_produto = ?", {arroz});
         },
         {"feijao:post", "arroz:delete"}},
        {"a barcode added to a live product",
         [this] {
             db()->execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, id_produto, codigo_barra) VALUES ('cb1', ?, '789')", {feijao});
         },
         {"feijao:post"}},
        {"a barcode added to a deleted product",
         [this] {
             // The barcode itself is live; it is its product's deletion that keeps the queue
             // empty.
             db()->execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, id_produto, codigo_barra) VALUES ('cb1', ?, '789')", {apagado});
         },
         {}},
        {"a barcode changed, then written unchanged",
         [this] {
             // The fixture's code ends in 103, so the first write is a change. The second writes
             // the value already there and must add nothing, leaving one row for two statements.
             db()->execute("UPDATE prod_cod_barras SET codigo_barra = '7891000100110' WHERE id_produto = ?", {arroz});
             db()->execute("UPDATE prod_cod_barras SET codigo_barra = '7891000100110' WHERE id_produto = ?", {arroz});
         },
         {"arroz:post"}},
        {"a barcode removed",
         [this] {
             db()->execute("UPDATE prod_cod_barras SET data_hora_deletado = '2026-12-28T10:00:00.000' WHERE id_produto = ?", {arroz});
         },
         {"arroz:post"}},
        {"the unit's weighing flag queues each live product of the unit",
         [this, unidadeUn] {
             // Flips the flag whatever it holds: 0 becomes 1, 1 becomes 0 and NULL becomes 1, so
             // the write is a real change. The deleted product has the same unit and must not
             // appear.
             db()->execute("UPDATE prod_unidade SET pesada_no_caixa = 1 - COALESCE(pesada_no_caixa, 0) WHERE id_prod_unidade = " + unidadeUn);
         },
         {"arroz:post", "feijao:post"}},
    };
    // The gate, each state followed by an NCM change of a live product.
    const struct {
        const char* nome;
        // Run in order before the product change. Without a row in base_centralizada neither
        // branch of the gate can hold: there is no row with ativada = 0, and the polling device is
        // compared with NULL. With the base active, 'outro' differs from the fixture's 'este' and
        // nothing is queued.
        QStringList estado;
        QStringList esperado;
    } portas[] = {
        {"blank token", {"UPDATE config_dorvak SET token = '   '"}, {}},
        {"service disabled", {"UPDATE config_dorvak SET habilitado = 0"}, {}},
        {"settings deleted", {"UPDATE config_dorvak SET data_hora_deletado = '2026-12-28T10:00:00.000'"}, {}},
        {"no centralised-base row", {"DELETE FROM base_centralizada"}, {}},
        {"active base, another device polls",
         {"UPDATE base_centralizada SET ativada = 1", "UPDATE config_dorvak SET id_dispositivo_polling = 'outro'"},
         {}},
        {"active base, this device polls", {"UPDATE base_centralizada SET ativada = 1"}, {"arroz:post"}},
        {"local base, another device named: this one still queues",
         {"UPDATE config_dorvak SET id_dispositivo_polling = 'outro'"},
         {"arroz:post"}},
    };
    // The lambda keeps a reference to an element of `portas`, not a copy. That holds because the
    // array lives until the end of the test, after the loop that runs the cases.
    for (const auto& porta : portas)
        casos.append({porta.nome,
                      [this, &porta] {
                          for (const QString& sql : porta.estado) db()->execute(sql);
                          db()->execute("UPDATE produto SET ncm = '1' WHERE id_produto = ?", {arroz});
                      },
                      porta.esperado});
    for (const CasoGatilho& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Every case starts from the fixture's state: its writes are undone.
        struct Desfazer {};
        // The exception makes the transaction roll back, and its type is local to this test. A
        // database error in the write has another type, so it fails the expectation and is not
        // mistaken for the planned end.
        EXPECT_THROW(db()->transaction([&](Transaction&) {
            caso.escrita();
            EXPECT_EQ(fila(), caso.esperado);
            throw Desfazer();
        }), Desfazer);
    }
}

TEST_F(SincronizacaoDorvakTest, AChangeIsDueFiveMinutesLaterAndADeletionAtOnce) {
    // This product is not in the fixture, so `fila` shows its generated id in place of a label.
    const QString cafe = salvar(novoProduto(QStringLiteral("Café"))).base->id;
    EXPECT_EQ(fila(), QStringList{cafe + ":post"}) << "a new product is queued once";
    db()->execute("DELETE FROM sincronizacao_dorvak");

    db()->execute("UPDATE produto SET ncm = '10063021' WHERE id_produto = ?", {arroz});
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-12-28T10:00:00.000' WHERE id_produto = ?", {feijao});
    // `julianday` counts in days, so the difference is multiplied by 86400 to get seconds and
    // rounded to remove the floating-point error. Five minutes give 300 for the changed product,
    // and the deletion gives 0.
    const QList<SqlRow> rows = db()->rawQuery(
        "SELECT operacao, data_hora_criado, ROUND((julianday(data_hora_proximo_envio) - julianday(data_hora_criado)) * 86400) AS s "
        "FROM sincronizacao_dorvak ORDER BY id_sincronizacao_dorvak");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["s"].toInt(), 300);
    EXPECT_EQ(rows[1]["s"].toInt(), 0);
    // A trigger that wrote UTC would be off by the zone's offset, which is far more than the 60
    // seconds allowed wherever that offset is not zero.
    const QDateTime criado = QDateTime::fromString(rows[0]["data_hora_criado"].toString(), Qt::ISODateWithMs);
    EXPECT_LT(qAbs(criado.secsTo(QDateTime::currentDateTime())), 60) << "local time, as the application compares it";
}

// Saves go through the settings service here, not through plain SQL, because what the trigger sees
// depends on how the service stores the token. No sync service is passed, as the fixture's base is
// local.
TEST_F(SincronizacaoDorvakTest, TheSettingsEmptyTheOutboxOnlyOnARealChange) {
    TestDeploymentSettings::install();
    ConfigDorvakService config(std::make_shared<ConfigDorvakRepositoryLocal>());
    ConfigDorvakDto c;
    c.base = BaseDtoFields();
    c.habilitado = true;
    c.token = QStringLiteral("tok-fiscal-1");
    c.idDispositivoPolling = QStringLiteral("este");
    // The fixture's row goes first, so the service creates its own record with a token it has
    // encrypted itself.
    db()->execute("DELETE FROM config_dorvak");
    c = config.saveOrUpdate(c);
    const QString guardado = db()->rawQuery("SELECT token FROM config_dorvak").first()["token"].toString();
    EXPECT_NE(guardado, "tok-fiscal-1") << "stored encrypted";
    EXPECT_EQ(config.get()->token, "tok-fiscal-1");

    agendar(arroz, "2026-01-01T10:00:00.000", "2026-01-01T10:05:00.000");
    c = *config.get();
    c = config.saveOrUpdate(c);
    // The trigger compares the stored text, not the token behind it. If saving an unchanged token
    // produced a different encrypted text, that would count as a new token and empty the outbox.
    EXPECT_EQ(db()->rawQuery("SELECT token FROM config_dorvak").first()["token"].toString(), guardado);
    EXPECT_EQ(linhas(), 1) << "the same settings saved again keep the outbox";

    c.token = QStringLiteral("tok-fiscal-2");
    c = config.saveOrUpdate(c);
    EXPECT_EQ(linhas(), 0) << "a new token empties it";

    // A null token and one of blanks must both end as NULL in the table and as none when read, so
    // the two cannot be told apart afterwards.
    for (const QString& vazio : {QString(), QStringLiteral("  ")}) {
        c.token = vazio;
        c = config.saveOrUpdate(c);
        EXPECT_TRUE(db()->rawQuery("SELECT token FROM config_dorvak").first()["token"].isNull()) << "'" << vazio.toStdString() << "'";
        EXPECT_EQ(config.get()->token, std::nullopt);
    }
    db()->execute("UPDATE produto SET ncm = '1' WHERE id_produto = ?", {arroz});
    EXPECT_EQ(linhas(), 0) << "an enabled service without a token queues nothing";
}

// Mixes more due rows than one read may return with rows at the edges of the filter, then removes
// the bulk so that the edges can be seen.
TEST_F(SincronizacaoDorvakTest, DueProductRowsAreReadOldestFirstAtMostAThousand) {
    const QDateTime agora(QDate(2026, 12, 28), QTime(10, 0));
    db()->transaction([&](Transaction&) {
        for (int i = 0; i < 1500; ++i) {
            // Row 0 is created 1500 seconds before 10:00, at 09:35:00, and row 1499 at 09:59:59.
            // Each is due at its creation, so all are due and the first read must stop at row 999.
            const QString criado = agora.addSecs(-1500 + i).toString("yyyy-MM-ddTHH:mm:ss.zzz");
            agendar(QString::number(i), criado, criado);
        }
    });
    agendar("futuro", "2026-12-28T09:00:00.000", "2026-12-28T10:00:00.001");
    // The oldest row of the table and long due. It would come first if the read did not filter by
    // entity.
    agendar("empresa", "2026-12-28T08:00:00.000", "2026-12-28T08:00:00.000", "dadosEmpresa");
    agendar("agora", "2026-12-28T10:00:00.000", "2026-12-28T10:00:00.000");

    const QList<SincronizacaoDorvakDto> devidas = outbox.getProdutosPendentesParaEnvio(agora);
    ASSERT_EQ(devidas.size(), 1000);
    EXPECT_EQ(devidas.first().idEntidade, "0");
    EXPECT_EQ(devidas.last().idEntidade, "999");
    EXPECT_EQ(devidas.first().operacao, EnumSincronizacaoDorvakOperacao::post);
    EXPECT_EQ(devidas.first().dataHoraProximoEnvio, agora.addSecs(-1500));
    EXPECT_EQ(devidas.first().base->id.toLongLong(), count("SELECT MIN(id_sincronizacao_dorvak) FROM sincronizacao_dorvak"));

    // CAST turns a text such as 'futuro' into 0, which is below 1500. The GLOB keeps those named
    // rows by asking for a leading digit.
    db()->execute("DELETE FROM sincronizacao_dorvak WHERE CAST(id_entidade AS INTEGER) < 1500 AND id_entidade GLOB '[0-9]*'");
    QStringList ids;
    for (const SincronizacaoDorvakDto& d : outbox.getProdutosPendentesParaEnvio(agora)) ids << d.idEntidade;
    EXPECT_EQ(ids, QStringList{"agora"}) << "a row due now is due; one due a millisecond later and another entity's are not";

    // A row queued later under an earlier clock reading still goes first: the order is the
    // creation time's, not the row id's.
    agendar("atrasado", "2026-12-28T09:30:00.000", "2026-12-28T09:30:00.000");
    ids.clear();
    for (const SincronizacaoDorvakDto& d : outbox.getProdutosPendentesParaEnvio(agora)) ids << d.idEntidade;
    EXPECT_EQ(ids, (QStringList{"atrasado", "agora"}));
}

// Damages the operation and then the due time of a single row. A damaged entity could not be
// tested this way: the read selects rows of 'produto' only, so such a row would not be returned.
TEST_F(SincronizacaoDorvakTest, ARowThatDoesNotReadFailsTheWholeRead) {
    const QDateTime agora(QDate(2026, 12, 28), QTime(10, 0));
    for (const char* estrago : {"UPDATE sincronizacao_dorvak SET operacao = 'patch'",
                                "UPDATE sincronizacao_dorvak SET data_hora_proximo_envio = '2026-13-45'"}) {
        SCOPED_TRACE(estrago);
        db()->execute("DELETE FROM sincronizacao_dorvak");
        agendar(arroz, "2026-12-28T09:00:00.000", "2026-12-28T09:00:00.000");
        db()->execute(estrago);
        // As text, '2026-13-45' sorts after the December date, so at `agora` the row would not be
        // due and nothing would be parsed. Ten years later the row is selected and its date must
        // fail.
        EXPECT_THROW(outbox.getProdutosPendentesParaEnvio(agora.addYears(10)), FormatException);
    }
}

TEST_F(SincronizacaoDorvakTest, DeletingByIdTakesSlicesInOneTransaction) {
    db()->transaction([&](Transaction&) {
        for (int i = 0; i < 1201; ++i) agendar(arroz, "2026-12-28T09:00:00.000", "2026-12-28T09:00:00.000");
    });
    QStringList ids;
    // Takes 1200 of the 1201 ids in ascending order, leaving out the highest, which is kept as
    // `ultima` to recognise the survivor.
    for (const SqlRow& r : db()->rawQuery("SELECT id_sincronizacao_dorvak AS id FROM sincronizacao_dorvak ORDER BY 1 LIMIT 1200"))
        ids << r["id"].toString();
    const QString ultima = db()->rawQuery("SELECT MAX(id_sincronizacao_dorvak) AS id FROM sincronizacao_dorvak").first()["id"].toString();

    // The 1101st id lies in the third slice of 500.
    db()->execute(QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON sincronizacao_dorvak WHEN old.id_sincronizacao_dorvak = %1 "
                                 "BEGIN SELECT RAISE(ABORT, 'recusado'); END")
                      .arg(ids[1100].toLongLong()));
    // The first two slices succeed before the trigger refuses a row of the third. The trigger's
    // own text must reach the caller, and the count below shows that the first 1000 deletions did
    // not stay.
    const QString mensagem = falha([&] { outbox.hardDeleteByIds(ids); });
    EXPECT_EQ(mensagem, "recusado");
    EXPECT_EQ(linhas(), 1201) << "the slices before the failing one are undone";

    db()->execute("DROP TRIGGER recusa");
    outbox.hardDeleteByIds(ids);
    // An empty list must be a no-op, not an error or a deletion of the last row.
    outbox.hardDeleteByIds({});
    EXPECT_EQ(db()->rawQuery("SELECT id_sincronizacao_dorvak AS id FROM sincronizacao_dorvak").first()["id"].toString(), ultima)
        << "only the row not named stays";
    EXPECT_EQ(linhas(), 1);
}

// Each row differs from the deleted ones in one respect: due a millisecond too early, another
// product, or another entity. `apagado` is passed as well and loses its row, since the query looks
// at the outbox alone and not at whether the product is live.
TEST_F(SincronizacaoDorvakTest, AClassifiedProductLosesOnlyItsRowsNotYetDue) {
    const QDateTime agora(QDate(2026, 12, 28), QTime(10, 0));
    agendar(arroz, "2026-12-28T09:00:00.000", "2026-12-28T09:59:59.999");
    agendar(arroz, "2026-12-28T09:55:00.000", "2026-12-28T10:00:00.000");
    agendar(arroz, "2026-12-28T09:58:00.000", "2026-12-28T10:03:00.000");
    agendar(feijao, "2026-12-28T09:58:00.000", "2026-12-28T10:03:00.000");
    agendar(apagado, "2026-12-28T09:58:00.000", "2026-12-28T10:03:00.000");
    agendar(arroz, "2026-12-28T09:58:00.000", "2026-12-28T10:03:00.000", "dadosEmpresa");

    outbox.deleteAgendamentosFuturosProdutos({arroz, apagado}, agora);
    outbox.deleteAgendamentosFuturosProdutos({}, agora);
    QStringList restantes;
    for (const SqlRow& r : db()->rawQuery("SELECT id_entidade, entidade, data_hora_proximo_envio FROM sincronizacao_dorvak ORDER BY 1, 3"))
        restantes << nome(r["id_entidade"].toString()) + ' ' + r["entidade"].toString() + ' ' + r["data_hora_proximo_envio"].toString();
    EXPECT_EQ(restantes, (QStringList{"arroz produto 2026-12-28T09:59:59.999", "arroz dadosEmpresa 2026-12-28T10:03:00.000",
                                      "feijao produto 2026-12-28T10:03:00.000"}));
}

// Reads the marker, writes, then deletes above it, in one transaction, which is the order the two
// methods require.
TEST_F(SincronizacaoDorvakTest, AWriteOfTheServicesDataDropsWhatItQueuedBack) {
    db()->transaction([&](Transaction& txn) { EXPECT_EQ(outbox.getUltimoIdInTransaction(txn), 0); });

    db()->execute("UPDATE produto SET ncm = '1' WHERE id_produto = ?", {feijao});
    db()->transaction([&](Transaction& txn) {
        // The marker is the id of the row queued just before for `feijao`, so that row is not
        // above it and must survive.
        const qint64 ultimo = outbox.getUltimoIdInTransaction(txn);
        EXPECT_GT(ultimo, 0);
        txn.execute("UPDATE produto SET ncm = '10063021' WHERE id_produto = ?", {arroz});
        // The same product changes again inside the transaction. Its new row goes while the
        // earlier one stays, which shows that the cut is made by row id and not by product.
        txn.execute("UPDATE produto SET ncm = '2' WHERE id_produto = ?", {feijao});
        outbox.hardDeleteAposIdInTransaction(ultimo, txn);
    });
    EXPECT_EQ(fila(), QStringList{"feijao:post"});

    // Row ids start at 1, so a marker of 0, as read from an empty outbox, drops whatever is there.
    db()->transaction([&](Transaction& txn) { outbox.hardDeleteAposIdInTransaction(0, txn); });
    EXPECT_EQ(linhas(), 0);
}

}  // namespace
