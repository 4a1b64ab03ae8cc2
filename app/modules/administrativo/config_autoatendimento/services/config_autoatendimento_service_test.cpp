/*
 * Exercises the kiosk settings service against a test database, with fakes that record what would
 * be sent to the central server. The settings tests follow a record from store to DTO, through the
 * service and back, with the base local and centralised. The product tests check that saving kiosk
 * flags changes the flag alone, for the whole list or not at all, and that it reaches the
 * marketplace queue or the central server as expected. Raw SQL is used where a result must be
 * seen, or a change made, without going through the service.
 */
#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_autoatendimento/factories/config_autoatendimento_factory.h"
#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/produto/testdata/produto_service_completo.h"
#include "app/modules/produto/testdata/produto_sinc_fake.h"
#include "testing/app_exception_message.h"

namespace config_autoatendimento_service_test {

using SincConfig = SincGravado<IConfigAutoatendimentoSincService, ConfigAutoatendimentoDto>;

// The members are initialised in the order they are declared: produtosSinc before produtos, and
// sinc and produtos before service, which takes both. The service and the tests share the same
// produtos, so a product saved through one is read through the other.
class ConfigAutoatendimentoServiceTest : public ProdutoDatabaseTest {
protected:
    // Inserts the POS row that a kiosk link needs: without it the foreign key refuses the save.
    // The serial is derived from the id, so "pos-1" gets "pos-1-serial" and two ids never share
    // one.
    void vincularPos(const QString& id) {
        db()->execute("INSERT INTO config_pagamento_integrado_pos (id_config_pagamento_integrado_pos, data_hora_criado, nome, "
                      "serial, possui_pix) VALUES (?, '2026-01-02T10:00:00.000', 'POS do balcão', ?, 0)",
                      {id, id + QStringLiteral("-serial")});
    }
    // Counts soft-deleted rows too, so a save that replaced the row instead of updating it would
    // show up as 2.
    qint64 linhas() { return db()->rawQuery("SELECT COUNT(*) FROM config_autoatendimento").first().first().toLongLong(); }
    // Saves a new product and answers its id, with which the tests read the stored record again.
    QString produto(const QString& descricao, bool noAutoatendimento = false) {
        ProdutoDto p = novoProduto(descricao);
        p.exibidoNoAutoatendimento = noAutoatendimento;
        return produtos->saveOrUpdate(p).base->id;
    }
    // Sorted so that the comparisons do not depend on the order in which the service lists the
    // products.
    QStringList noAutoatendimento() {
        QStringList nomes;
        for (const ProdutoDto& p : service.getProdutosAutoatendimento()) nomes << p.descricao;
        nomes.sort();
        return nomes;
    }

    // The label is how a recorded call tells which settings it carried: a post with the kiosk on
    // is expected as "post habilitado".
    std::shared_ptr<SincConfig> sinc = std::make_shared<SincConfig>([](const ConfigAutoatendimentoDto& c) {
        return c.habilitado ? QStringLiteral("habilitado") : QStringLiteral("desabilitado");
    });
    std::shared_ptr<ProdutoSincFake> produtosSinc = std::make_shared<ProdutoSincFake>();
    std::shared_ptr<ProdutoService> produtos = produtoServiceCompleto(produtosSinc);
    ConfigAutoatendimentoService service{std::make_shared<ConfigAutoatendimentoRepositoryLocal>(), sinc, produtos};
};

// Covers the path from no row, through the defaults, to one row that is inserted once and then
// updated.
TEST_F(ConfigAutoatendimentoServiceTest, WithoutARowTheDefaultsHoldAndTheFirstSaveInsertsTheOneRowLaterSavesUpdate) {
    ASSERT_FALSE(service.get());
    const std::shared_ptr<ConfigAutoatendimentoStore> padrao = ConfigAutoatendimentoFactory::fromDto(service.get());
    EXPECT_FALSE(padrao->habilitado() || padrao->opcoesEntregaHabilitadas() || padrao->fixarTelaAutomaticamente());
    EXPECT_TRUE(padrao->idPos().isNull());
    EXPECT_FALSE(padrao->posSelecionado());

    const ConfigAutoatendimentoDto salva = service.saveOrUpdate(padrao->toDto());
    EXPECT_EQ(salva.base->id, padrao->base.id) << "the id the store drew is the row's";
    const SqlRow row = db()->rawQuery("SELECT * FROM config_autoatendimento").first();
    // The flag columns hold 0 or 1 here, so a sum of 0 shows that all three are off.
    EXPECT_EQ(row["habilitado"].toInt() + row["opcoes_entrega_habilitadas"].toInt() + row["fixar_tela_automaticamente"].toInt(), 0);
    EXPECT_TRUE(row["id_config_pagamento_integrado_pos"].isNull());

    // The POS has to exist before the second save, which links it.
    vincularPos(QStringLiteral("pos-1"));
    std::shared_ptr<ConfigAutoatendimentoStore> editada = ConfigAutoatendimentoFactory::fromDto(service.get());
    editada->setHabilitado(true);
    editada->setOpcoesEntregaHabilitadas(true);
    editada->setIdPos(QStringLiteral("pos-1"));
    service.saveOrUpdate(editada->toDto());
    // Still one row after two saves: the store loaded from the first row kept its id, so the
    // second save updated it.
    EXPECT_EQ(linhas(), 1);
    const std::optional<ConfigAutoatendimentoDto> lida = service.get();
    ASSERT_TRUE(lida);
    EXPECT_TRUE(lida->habilitado && lida->opcoesEntregaHabilitadas);
    EXPECT_EQ(lida->idConfigPagamentoIntegradoPos, QStringLiteral("pos-1"));
    EXPECT_TRUE(sinc->chamadas.isEmpty()) << "a local base sends nothing";
}

TEST_F(ConfigAutoatendimentoServiceTest, UnlinkingThePosConfigurationClearsTheKiosksLink) {
    vincularPos(QStringLiteral("pos-1"));
    std::shared_ptr<ConfigAutoatendimentoStore> config = ConfigAutoatendimentoFactory::newStore();
    config->setIdPos(QStringLiteral("pos-1"));
    service.saveOrUpdate(config->toDto());
    ASSERT_TRUE(ConfigAutoatendimentoFactory::fromDto(service.get())->posSelecionado());

    // Setting the deletion time directly is a soft delete that bypasses the kiosk service, so the
    // cleared link can only come from the database itself.
    db()->execute("UPDATE config_pagamento_integrado_pos SET data_hora_deletado = '2026-01-03T10:00:00.000'");
    const std::shared_ptr<ConfigAutoatendimentoStore> relida = ConfigAutoatendimentoFactory::fromDto(service.get());
    EXPECT_FALSE(relida->posSelecionado());
    EXPECT_TRUE(relida->idPos().isNull());
}

TEST_F(ConfigAutoatendimentoServiceTest, TheCentralServersAnswerIsStoredWithThisDevicesPosAndScreenPinning) {
    setBaseCentralizada(true);
    vincularPos(QStringLiteral("pos-1"));
    // The cloud's contract carries neither field: its answer comes back without them.
    sinc->responder = [](ConfigAutoatendimentoDto& c) {
        c.idConfigPagamentoIntegradoPos = QString();
        c.fixarTelaAutomaticamente = false;
        c.base->dataHoraCriado = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    };
    ConfigAutoatendimentoDto config = ConfigAutoatendimentoFactory::newDto();
    config.habilitado = true;
    config.idConfigPagamentoIntegradoPos = QStringLiteral("pos-1");
    config.fixarTelaAutomaticamente = true;
    // The first save inserts and the second updates, so the merge is checked after a post and
    // after a put. The second starts from the first one's result, which must already carry the POS
    // and the pinning flag again.
    ConfigAutoatendimentoDto salva = service.saveOrUpdate(config);
    salva.habilitado = false;
    service.saveOrUpdate(salva);

    EXPECT_EQ(sinc->chamadas, (QStringList{"post habilitado", "put desabilitado"}));
    const std::optional<ConfigAutoatendimentoDto> lida = service.get();
    ASSERT_TRUE(lida);
    EXPECT_FALSE(lida->habilitado) << "what the cloud answered";
    EXPECT_EQ(lida->idConfigPagamentoIntegradoPos, QStringLiteral("pos-1"));
    EXPECT_TRUE(lida->fixarTelaAutomaticamente);

    // From here the fake refuses the send. The record asks for the kiosk on while the stored row
    // has it off, so a row written despite the failure would be noticed.
    sinc->falha = true;
    ConfigAutoatendimentoDto recusada = *lida;
    recusada.habilitado = true;
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(recusada); }), QStringLiteral("Servidor indisponível."));
    EXPECT_FALSE(service.get()->habilitado) << "a refused send writes nothing";
}

// Starts with only Suco on the kiosk, swaps it for Café, then tries a list that must fail and an
// empty one.
TEST_F(ConfigAutoatendimentoServiceTest, KioskFlagsAreStoredTogetherAndNothingElseOfTheRecordsIsWritten) {
    const QString cafe = produto(QStringLiteral("Café"));
    const QString suco = produto(QStringLiteral("Suco"), true);
    produto(QStringLiteral("Bolo"));
    EXPECT_EQ(noAutoatendimento(), QStringList{"Suco"});

    ProdutoDto cafeLigado = *produtos->getById(cafe);
    cafeLigado.exibidoNoAutoatendimento = true;
    // A record read before someone else renamed the product: only its flag counts.
    cafeLigado.descricao = QStringLiteral("Café (antigo)");
    ProdutoDto sucoDesligado = *produtos->getById(suco);
    sucoDesligado.exibidoNoAutoatendimento = false;
    service.salvarProdutosAutoatendimento({cafeLigado, sucoDesligado});
    // The name read back is "Café" and not "Café (antigo)", so the flag was stored without the
    // stale description.
    EXPECT_EQ(noAutoatendimento(), QStringList{"Café"});

    // The unknown product comes after a valid one. If the records were stored one by one without
    // being undone, Suco would be switched on before the failure and appear in the list.
    ProdutoDto desconhecido = novoProduto(QStringLiteral("Nunca salvo"));
    desconhecido.base = BaseDtoFields{QStringLiteral("nao-existe"), {}, {}, {}};
    ProdutoDto sucoLigado = sucoDesligado;
    sucoLigado.exibidoNoAutoatendimento = true;
    EXPECT_FALSE(appExceptionMessage([&] { service.salvarProdutosAutoatendimento({sucoLigado, desconhecido}); }).isEmpty());
    EXPECT_EQ(noAutoatendimento(), QStringList{"Café"}) << "the whole list or none";

    // Joins the last-change times of all products into one string, so a single product touched by
    // the empty save would alter it.
    const QString antes = db()->rawQuery("SELECT group_concat(data_hora_ultima_alteracao) FROM produto").first().first().toString();
    service.salvarProdutosAutoatendimento({});
    EXPECT_EQ(db()->rawQuery("SELECT group_concat(data_hora_ultima_alteracao) FROM produto").first().first().toString(), antes);
    EXPECT_TRUE(produtosSinc->patches.isEmpty());
}

// The marketplace queue is fed by the product table's triggers on its last-change time: a flag
// stored alone must queue a product sold there as a whole save of it does.
TEST_F(ConfigAutoatendimentoServiceTest, AKioskFlagQueuesAMarketplaceProductAsAWholeSaveDoes) {
    setBaseCentralizada(false);
    ProdutoDto lanche = novoProduto(QStringLiteral("Lanche"));
    lanche.vendidoNoIFood = true;
    lanche = produtos->saveOrUpdate(lanche);
    const auto fila = [&] {
        return db()->rawQuery("SELECT id_entidade FROM sincronizacao_ifood WHERE nome_entidade = 'produto'").size();
    };
    const struct {
        const char* como;
        std::function<void(ProdutoDto)> gravar;
    } casos[] = {
        {"a whole save", [&](ProdutoDto p) { produtos->saveOrUpdate(p); }},
        {"the kiosk flag alone", [&](ProdutoDto p) { service.salvarProdutosAutoatendimento({p}); }},
    };
    // Both ways of saving run through the same steps, and the trace names the one that failed.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        // Empties the queue of what the first save of the product or the previous case left there,
        // so the one row expected below belongs to this case.
        db()->execute("DELETE FROM sincronizacao_ifood");
        ProdutoDto p = *produtos->getById(lanche.base->id);
        // Flipping the value read from the database makes each case a real change: the second case
        // turns back what the first one stored.
        p.exibidoNoAutoatendimento = !p.exibidoNoAutoatendimento;
        caso.gravar(p);
        EXPECT_EQ(fila(), 1);
    }
}

TEST_F(ConfigAutoatendimentoServiceTest, WithTheCentralisedBaseTheFlagsTravelAsOnePartialUpdateOfOneOperationAProduct) {
    const QString cafe = produto(QStringLiteral("Café"));
    const QString suco = produto(QStringLiteral("Suco"), true);
    // The base becomes centralised only after both products exist, so the flag save is the only
    // one made against the central server.
    setBaseCentralizada(true);
    ProdutoDto cafeLigado = *produtos->getById(cafe);
    cafeLigado.exibidoNoAutoatendimento = true;
    ProdutoDto sucoDesligado = *produtos->getById(suco);
    sucoDesligado.exibidoNoAutoatendimento = false;
    // The fake answers with both products as changed; the last comparison of names depends on
    // these records being stored.
    produtosSinc->respostaPatch = [&](const JsonPatchDocument&) { return QList<ProdutoDto>{cafeLigado, sucoDesligado}; };
    service.salvarProdutosAutoatendimento({cafeLigado, sucoDesligado});

    // Stops the test when nothing was sent, as first() below needs a non-empty list.
    ASSERT_EQ(produtosSinc->patches.size(), 1);
    QStringList enviadas;
    // Writes each operation as field=value@id, for example ExibidoNoAutoatendimento=true@ followed
    // by the id of Café. Comparing the whole lists also catches an extra operation, such as one
    // for the description.
    for (const Operations& o : produtosSinc->patches.first().operations())
        enviadas << o.fieldName() + u'=' + QString::fromStdString(o.value().dump()) + u'@' + o.id();
    // Both lists are sorted, since the ids decide the order of the text and the order of
    // operations is not under test.
    enviadas.sort();
    QStringList esperadas{QStringLiteral("ExibidoNoAutoatendimento=true@") + cafe,
                          QStringLiteral("ExibidoNoAutoatendimento=false@") + suco};
    esperadas.sort();
    EXPECT_EQ(enviadas, esperadas);
    EXPECT_EQ(noAutoatendimento(), QStringList{"Café"}) << "the records the server answered are stored";

    // The count stays at the 1 of the earlier save, so the empty list added no request.
    service.salvarProdutosAutoatendimento({});
    EXPECT_EQ(produtosSinc->patches.size(), 1) << "nothing to send, nothing sent";
}

}  // namespace config_autoatendimento_service_test
