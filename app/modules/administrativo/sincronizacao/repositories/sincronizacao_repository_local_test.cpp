/*
 * Tests the sync queue on a real database in two ways: rows added by the table triggers and rows
 * added by the initial fill. The fixture makes the database a registered device whose base is on
 * and loaded, and fila() flattens the queue into text so that a test can compare it. The trigger
 * test resets the same database for every case, runs plain SQL and checks the exact queue left
 * behind. The fill test switches the base off, lays down older records and calls the fill methods
 * in one transaction. The last test drives the repository's own save, update, remove and
 * deleteAll.
 */
#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/testdata/app_database_test.h"

namespace {

// The SQL texts in the cases below repeat both ids as literals ('d-este', 'd-outro'), so a change
// here must be made there too.
const QString kEste = QStringLiteral("d-este");
const QString kOutro = QStringLiteral("d-outro");

// The whole schema with its triggers on a real file; foreign keys off so each case inserts
// only the rows it is about.
class SincronizacaoFilaTest : public AppDatabaseTest {
public:
    using AppDatabaseTest::db;

    void SetUp() override {
        AppDatabaseTest::SetUp();
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1, id_dispositivo = ?"),
                      {kEste});
    }

    void inserir(const QString& tabela, const QVariantMap& valores) { inserirLinhaMinima(*db(), tabela, valores); }

    // The cases use type 1 for a counter sale, 2 for a delivery and 3 for a table sale. Values in
    // `mais` are merged last, so they win over the defaults for the same column.
    void venda(const QString& id, int tipo, const QString& dispositivo = kEste, const QVariantMap& mais = {}) {
        QVariantMap valores{{"id_venda", id}, {"tipo_venda", tipo}, {"id_dispositivo", dispositivo}};
        valores.insert(mais);
        inserir(QStringLiteral("venda"), valores);
    }
    void nota(const QString& id, const QString& dispositivo) {
        inserir(QStringLiteral("nota_fiscal"), {{"id_nota_fiscal", id}, {"id_dispositivo", dispositivo}});
    }

    // The queue as "entity/operation/id", in queue order.
    QStringList fila() {
        // Duplicates are kept and the order is the queue's, so comparing this list also catches an
        // entry queued twice or out of turn.
        QStringList linhas;
        for (const SincronizacaoDto& row : repository.getFull())
            linhas << row.nomeEntidade + QLatin1Char('/') + row.operacao + QLatin1Char('/') + row.idEntidade;
        return linhas;
    }

    SincronizacaoRepositoryLocal repository;
};

TEST_F(SincronizacaoFilaTest, TriggersQueueOnlyThisDevicesChangesOfTheQueuedTables) {
    struct Caso {
        const char* caso;
        // Runs after v1 is inserted and, unless contaVendaInserida is set, before the queue is
        // emptied, so the entries its own inserts cause don't count.
        std::function<void(SincronizacaoFilaTest&)> preparo;
        // Statements run one by one in this order; what they queue is what the case measures.
        QStringList acao;
        // The whole queue, not a subset: an additional entry fails the case as much as a lacking
        // one.
        QStringList esperado;
        // The queue keeps what inserting the case's counter sale v1 queued.
        bool contaVendaInserida = false;
    };
    const auto nada = [](SincronizacaoFilaTest&) {};
    const QList<Caso> casos{
        {"a counter sale is queued on insert", nada, {}, {"venda/insert/v1"}, true},
        {"a delivery sale is not", [](auto& t) { t.venda("v2", 2); }, {}, {}},
        {"soft-deleting a counter sale queues an update",
         nada,
         {"UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_venda = 'v1'"},
         {"venda/update/v1"}},
        {"the same deletion time again queues nothing",
         [](auto& t) { t.db()->execute("UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_venda = 'v1'"); },
         {"UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_venda = 'v1'"},
         {}},
        {"soft-deleting delivery and table sales queues nothing",
         [](auto& t) {
             t.venda("v2", 2);
             t.venda("v3", 3);
         },
         {"UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_venda IN ('v2', 'v3')"},
         {}},
        {"another update of a sale queues nothing", nada, {"UPDATE venda SET observacao = 'x' WHERE id_venda = 'v1'"}, {}},
        {"a withdrawal of another device is not queued",
         nada,
         {"INSERT INTO sangria (id_sangria, valor, id_dispositivo) VALUES ('s-outro', -1, 'd-outro')"},
         {}},
        {"every update of a generic table queues one more row",
         [](auto& t) { t.inserir("sangria", {{"id_sangria", "s1"}, {"valor", -1}, {"id_dispositivo", kEste}}); },
         {"UPDATE sangria SET valor = -2 WHERE id_sangria = 's1'", "UPDATE sangria SET valor = -3 WHERE id_sangria = 's1'"},
         {"sangria/update/s1", "sangria/update/s1"}},
        {"linking a sale to another device's note queues nothing",
         [](auto& t) { t.nota("n-outro", kOutro); },
         {"UPDATE venda SET id_nota_fiscal = 'n-outro' WHERE id_venda = 'v1'"},
         {}},
        {"linking another device's sale to this device's note queues the link",
         [](auto& t) {
             // The sale belongs to the other device and the note to this one, the reverse of the
             // case above. Together they pin down that the note's device decides whether the link
             // is queued, not the sale's.
             t.venda("v-outro", 1, kOutro);
             t.nota("n1", kEste);
         },
         {"UPDATE venda SET id_nota_fiscal = 'n1' WHERE id_venda = 'v-outro'"},
         {"vincular_venda_nota_fiscal/insert/v-outro"}},
        {"a return whose note is cleared still queues its link",
         [](auto& t) {
             // The return starts out linked, so the update takes a note away. The new value is
             // NULL, yet the change must still reach the cloud.
             t.nota("n1", kEste);
             t.inserir("devolucao_fornecedor", {{"id_devolucao_fornecedor", "df1"}, {"id_nota_fiscal", "n1"}});
         },
         {"UPDATE devolucao_fornecedor SET id_nota_fiscal = NULL WHERE id_devolucao_fornecedor = 'df1'"},
         {"vincular_devolucao_fornecedor_nota_fiscal/insert/df1"}},
        {"a return linked to another device's note queues nothing",
         [](auto& t) {
             t.nota("n-outro", kOutro);
             t.inserir("devolucao_fornecedor", {{"id_devolucao_fornecedor", "df1"}});
         },
         {"UPDATE devolucao_fornecedor SET id_nota_fiscal = 'n-outro' WHERE id_devolucao_fornecedor = 'df1'"},
         {}},
        {"a return's reimbursement note of this device queues its link",
         [](auto& t) {
             // The reimbursement note sits in a second column but queues under the same entity
             // name as the return's main note.
             t.nota("n1", kEste);
             t.inserir("devolucao_fornecedor", {{"id_devolucao_fornecedor", "df1"}});
         },
         {"UPDATE devolucao_fornecedor SET id_nota_fiscal_ressarcimento = 'n1' WHERE id_devolucao_fornecedor = 'df1'"},
         {"vincular_devolucao_fornecedor_nota_fiscal/insert/df1"}},
        {"a returned item of another device's sale queues nothing",
         [](auto& t) {
             // This case and the next differ only in the sale the item points to, v-outro or v1:
             // the sale's device decides, as the coupon is inserted without one.
             t.venda("v-outro", 1, kOutro);
             t.inserir("cupom_troca", {{"id_cupom_troca", "ct1"}});
             t.inserir("venda_item_devolvido", {{"id_venda_item_devolvido", "vid1"}, {"id_venda", "v-outro"}});
         },
         {"UPDATE venda_item_devolvido SET id_cupom_troca = 'ct1' WHERE id_venda_item_devolvido = 'vid1'"},
         {}},
        {"a returned item given this device's sale's exchange coupon queues its link",
         [](auto& t) {
             t.inserir("cupom_troca", {{"id_cupom_troca", "ct1"}});
             t.inserir("venda_item_devolvido", {{"id_venda_item_devolvido", "vid1"}, {"id_venda", "v1"}});
         },
         {"UPDATE venda_item_devolvido SET id_cupom_troca = 'ct1' WHERE id_venda_item_devolvido = 'vid1'"},
         {"vincular_devolucao_cupom_troca/insert/vid1"}},
        {"a second base row of the same device still queues a link once",
         [](auto& t) {
             // Two base rows now carry this device's id. A trigger that joined base_centralizada
             // on the device alone would queue each link twice, so the expected list names each
             // link once.
             t.inserir("base_centralizada", {{"id_base_centralizada", "b-antiga"}, {"id_dispositivo", kEste}, {"ativada", 0}});
             t.nota("n1", kEste);
             t.inserir("devolucao_fornecedor", {{"id_devolucao_fornecedor", "df1"}});
         },
         {"UPDATE venda SET id_nota_fiscal = 'n1' WHERE id_venda = 'v1'",
          "UPDATE devolucao_fornecedor SET id_nota_fiscal = 'n1' WHERE id_devolucao_fornecedor = 'df1'"},
         {"vincular_venda_nota_fiscal/insert/v1", "vincular_devolucao_fornecedor_nota_fiscal/insert/df1"}},
        {"nothing is queued before the initial load is done",
         [](auto& t) { t.db()->execute("UPDATE base_centralizada SET carga_inicial = 0"); },
         {"UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_venda = 'v1'",
          "INSERT INTO sangria (id_sangria, valor, id_dispositivo) VALUES ('s2', -1, 'd-este')"},
         {}},
        {"nothing is queued while the base is off",
         [](auto& t) { t.db()->execute("UPDATE base_centralizada SET ativada = 0"); },
         {"INSERT INTO sangria (id_sangria, valor, id_dispositivo) VALUES ('s2', -1, 'd-este')"},
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The second base row must not outlive its case: the next statement has no WHERE and would
        // switch it on for the cases that follow.
        db()->execute(QStringLiteral("DELETE FROM base_centralizada WHERE id_base_centralizada = 'b-antiga'"));
        // Undoes the cases that turn the base off or the initial load back. It must come before v1
        // is inserted, since the first case expects that insert to be queued.
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1"));
        // The cases reuse ids such as v1, n1 and df1, so the rows of the case before have to go.
        // With foreign keys off, the tables can be emptied in any order.
        for (const QString& tabela : {"venda", "nota_fiscal", "sangria", "devolucao_fornecedor", "cupom_troca",
                                      "venda_item_devolvido"})
            db()->execute(QStringLiteral("DELETE FROM ") + tabela);
        repository.deleteAll();
        venda(QStringLiteral("v1"), 1);
        caso.preparo(*this);
        // Drops what v1 and the preparation queued, leaving only the action's entries to compare.
        if (!caso.contaVendaInserida) repository.deleteAll();
        for (const QString& sql : caso.acao) db()->execute(sql);
        EXPECT_EQ(fila(), caso.esperado);
    }
}

// The first device's upload queues what existed before the base: finished sales (a delivery
// only once delivered), their note links, loose receivables, live photos, coupons and links.
TEST_F(SincronizacaoFilaTest, TheInitialFillQueuesTheRecordsThatExistedBeforeTheBase) {
    // A fixed time, down to 123 milliseconds, lets the creation time of a queued row be compared
    // exactly at the end.
    ManualClock relogio(QDateTime(QDate(2026, 12, 28), QTime(8, 0, 0, 123)));
    // With the base off the triggers stay quiet, so the inserts below add nothing and the rows
    // counted later come from the fill methods alone.
    db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    inserir(QStringLiteral("fechamento_caixa"),
            {{"id_fechamento_caixa", "f1"}, {"data_abertura", "2026-01-01T08:00:00"}, {"id_dispositivo", kEste}});
    // Yields two entries, the sale and its note link. The test itself adds no nota_fiscal row for
    // n1.
    venda(QStringLiteral("balcao"), 1, kEste, {{"data_hora_finalizada", "2026-01-01T09:00:00"}, {"id_nota_fiscal", "n1"}});
    // Has no finishing time, so it must stay out of the queue.
    venda(QStringLiteral("aberta"), 1);
    // This delivery and the next are both finished and differ only in delivery_status: 6 is
    // queued, 5 is not.
    venda(QStringLiteral("entregue"), 2, kEste, {{"data_hora_finalizada", "2026-01-01T09:00:00"}, {"delivery_status", 6}});
    venda(QStringLiteral("a-caminho"), 2, kEste, {{"data_hora_finalizada", "2026-01-01T09:00:00"}, {"delivery_status", 5}});
    inserir(QStringLiteral("conta_pagar_receber"), {{"id_conta_pagar_receber", "avulsa"}});
    // Belongs to a sale, so it is not a loose receivable and gets no entry of its own.
    inserir(QStringLiteral("conta_pagar_receber"), {{"id_conta_pagar_receber", "da-venda"}, {"id_venda", "balcao"}});
    inserir(QStringLiteral("prod_foto"), {{"id_prod_foto", "viva"}});
    inserir(QStringLiteral("prod_foto"), {{"id_prod_foto", "apagada"}, {"data_hora_deletado", "2026-01-01T00:00:00"}});
    inserir(QStringLiteral("cupom_troca"), {{"id_cupom_troca", "ct1"}});
    inserir(QStringLiteral("venda_item_devolvido"), {{"id_venda_item_devolvido", "com-cupom"}, {"id_cupom_troca", "ct1"}});
    inserir(QStringLiteral("venda_item_devolvido"), {{"id_venda_item_devolvido", "sem-cupom"}});
    inserir(QStringLiteral("devolucao_fornecedor"), {{"id_devolucao_fornecedor", "df1"}, {"id_nota_fiscal", "n1"}});
    inserir(QStringLiteral("devolucao_fornecedor"), {{"id_devolucao_fornecedor", "df2"}});

    // The order of the calls is the order of the queue: the links of the returns are filled last,
    // which the final check relies on.
    db()->transaction([&](Transaction& txn) {
        repository.criarSincronizacaoInicialFotos(txn);
        repository.criarSincronizacaoInicialContasReceberAvulsas(txn);
        repository.criarSincronizacaoInicialVendas(txn);
        repository.criarSincronizacaoInicialVinculoVendasNotasFiscais(txn);
        repository.criarSincronizacaoInicialCupons(txn);
        repository.criarSincronizacaoInicialVinculoDevolucaoCupons(txn);
        repository.criarSincronizacaoInicialVinculoDevolucoesNotasFiscais(txn);
    });

    QStringList vendas;
    for (const SincronizacaoDto& row : repository.getFull(QStringLiteral("nome_entidade = ?"), {"venda"}))
        vendas << row.idEntidade;
    // Sorted because the order of the sales among themselves is not part of what is checked.
    vendas.sort();
    EXPECT_EQ(vendas, (QStringList{"balcao", "entregue"}));
    const QStringList todas = fila();
    // Two sales plus the six entries listed below make 8, so the size and the lookups together
    // rule out any additional row.
    EXPECT_EQ(todas.size(), 8);
    for (const char* esperada :
         {"prod_foto/insert/viva", "conta_pagar_receber/insert/avulsa", "vincular_venda_nota_fiscal/insert/balcao",
          "cupom_troca/insert/ct1", "vincular_devolucao_cupom_troca/insert/com-cupom",
          "vincular_devolucao_fornecedor_nota_fiscal/insert/df1"})
        EXPECT_TRUE(todas.contains(QString::fromLatin1(esperada))) << esperada;
    EXPECT_EQ(repository.getFull().first().base->dataHoraCriado, relogio.now());
    EXPECT_EQ(repository.getFull().last().nomeEntidade, QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"));
}

TEST_F(SincronizacaoFilaTest, RowsAreWrittenReadAndRemovedByTheirQueuePosition) {
    SincronizacaoDto row;
    row.nomeEntidade = QStringLiteral("sangria");
    row.idEntidade = QStringLiteral("s1");
    row.operacao = SincronizacaoDto::kInsert;
    repository.save(row);
    // The row still has no id, as save takes it by const reference, so the same content is
    // inserted again at the next position instead of replacing the first.
    repository.save(row);
    QList<SincronizacaoDto> rows = repository.getByIdEntidade(QStringLiteral("s1"));
    // Stops the test here if a row is lacking, since the lines below index both.
    ASSERT_EQ(rows.size(), 2);
    // Ids are text, so they are compared as numbers: as text, "10" would sort before "9".
    EXPECT_LT(rows[0].base->id.toLongLong(), rows[1].base->id.toLongLong());

    // Both rows share the entity id s1. Updating one and removing the other leaves exactly one
    // entry, which shows that each call goes by queue id.
    rows[1].operacao = SincronizacaoDto::kUpdate;
    repository.update(rows[1]);
    repository.remove(rows[0]);
    EXPECT_EQ(fila(), QStringList{"sangria/update/s1"});

    // A copy of the row just removed, so its id is a real one that no longer matches anything.
    SincronizacaoDto ausente = rows[0];
    try {
        repository.update(ausente);
        ADD_FAILURE() << "updated a missing row";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Nenhum registro atualizado"));
    }
    // Covers the variant that empties the queue inside a caller's transaction; the cases above use
    // the one without.
    db()->transaction([&](Transaction& txn) { repository.deleteAll(&txn); });
    EXPECT_TRUE(repository.getFull().isEmpty());
}

}  // namespace
