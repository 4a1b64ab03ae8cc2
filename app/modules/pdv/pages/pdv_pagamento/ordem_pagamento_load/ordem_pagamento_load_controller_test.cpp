#include <gtest/gtest.h>

#include <QAbstractButton>

#include "app/modules/ordem_pagamento/factories/ordem_pagamento_factory.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"
#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"
#include "app/modules/pdv/pages/pdv_pagamento/ordem_pagamento_load/ordem_pagamento_load_controller.h"
#include "app/modules/pdv/pages/pdv_pagamento/ordem_pagamento_load/ordem_pagamento_load_widget.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/venda_ordem_pagamento_service.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/modules/pdv/testdata/pdv_controller_transacao_fixture.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/scoped_environment_variable.h"
#include "testing/venda_de_teste.h"

namespace ordem_pagamento_load_controller_test {

// Starts from the paid order's body and nulls its finishing time, leaving its payments listed, so
// the null time alone is what makes it unpaid. The match is on the exact text: were the timestamp
// written any other way, nothing would be replaced and the body would still be that of a paid
// order.
QByteArray ordemPendente(int id) {
    return OrdemPagamentoStandIn::ordemPaga(id).replace(R"("dataHoraFinalizada":"2026-03-10T12:05:30.250")",
                                                        R"("dataHoraFinalizada":null)");
}

// The order is held both here and in the sale's list as one object, so a status or number the
// controller writes is read straight from it. A test that wants another order has to replace it in
// both places.
class OrdemPagamentoLoadTest : public PdvControllerTransacaoTest {
protected:
    void SetUp() override {
        PdvControllerTransacaoTest::SetUp();
        criarController(false);
        venda(27.5, {}, EnumTipoVenda::atendimento);
        ordem = std::make_shared<VendaOrdemPagamentoStore>(BaseStoreFields(QStringLiteral("op-1")), 901,
                                                          controller->venda()->base().id,
                                                          EnumStatusOrdemPagamento::pendente, QStringLiteral("POS Balcão"));
        controller->venda()->setOrdensPagamento({ordem});
        // Describes the POS the order names; its serial PB0123 is the one the table test expects
        // on the imported payment.
        VendaBancoFixture::inserir(*db(), "config_ordem_pagamento_pos",
                                   {{"id_config_ordem_pagamento_pos", "cop1"}, {"id_pos", 3}, {"nome", "POS Balcão"},
                                    {"serial", "PB0123"}});
        OrdemPagamentoLoadController::Servicos s;
        s.vendaOrdemPagamentoService = std::make_shared<VendaOrdemPagamentoService>(
            std::make_shared<VendaOrdemPagamentoRepositoryLocal>(),
            std::make_shared<OrdemPagamentoApiService>(OrdemPagamentoApi([] {
                return OrdemPagamentoEmpresa{QStringLiteral("Pão Quente"), QStringLiteral("12345678000195"), QString()};
            })));
        s.vendaService = vendas;
        s.ordemPagamentoConfigPosService = std::make_shared<OrdemPagamentoConfigPosService>(OrdemPagamentoStandIn::api());
        // Given here so that the device id is a fixed value and is not taken from the centralised
        // base.
        s.idDispositivo = [] { return QStringLiteral("d1"); };
        carga = std::make_shared<OrdemPagamentoLoadController>(std::move(s));
    }

    // Reads the sale from the fixture's controller at each call, so a test that loads another sale
    // checks that one without further set-up. It returns once the check has ended, whether it
    // worked or failed.
    void carregar() { ScreenTest::await(carga->load(controller->venda())); }
    // Lists the sale's payments as "description value", joined by commas, so one comparison covers
    // both their number and their content. A sale with no payment object gives an empty string,
    // the same as one with an empty list.
    QString pagamentos() const {
        QStringList partes;
        if (const auto& p = controller->venda()->pagamento())
            for (const auto& f : p->formasPagamentos())
                partes << QStringLiteral("%1 %2").arg(EnumFormaPagamentoExtension::descricao(f->formaPagamento())).arg(f->valor());
        return partes.join(QStringLiteral(", "));
    }

    // Declared before the controller, so it is destroyed after it: members go in reverse order.
    OrdemPagamentoStandIn servico;
    std::shared_ptr<VendaOrdemPagamentoStore> ordem;
    std::shared_ptr<OrdemPagamentoLoadController> carga;
};

// The rows share one controller and one order, so their sequence matters. The first three leave
// the order pending, which lets the next check reach the service again; the paid row has to come
// last, because an imported order is not checked again. Running it after two failures also shows
// that an earlier error does not linger.
TEST_F(OrdemPagamentoLoadTest, TheCheckGivesTheOrdersStateAndAPaidOneBringsItsLivePaymentsWhole) {
    struct Caso {
        const char* nome;
        QByteArray corpo;
        int falha;
        QString status;
        QString erro;
        EnumStatusOrdemPagamento depois;
        QString pagamentos;
    } casos[] = {
        {"still unpaid", ordemPendente(901), 0, QStringLiteral("Pendente"), QString(), EnumStatusOrdemPagamento::pendente,
         QString()},
        {"a method named otherwise", OrdemPagamentoStandIn::ordemPaga(901).replace("Cartão de crédito", "cartão de crédito"),
         0, QStringLiteral("Carregando..."), QStringLiteral("Forma de pagamento \"cartão de crédito\" não identificada."),
         EnumStatusOrdemPagamento::pendente, QString()},
        {"the service fails", ordemPendente(901), 500, QStringLiteral("Carregando..."),
         QStringLiteral("Erro interno no servidor."), EnumStatusOrdemPagamento::pendente, QString()},
        {"paid", OrdemPagamentoStandIn::ordemPaga(901), 0, QStringLiteral("Finalizada"), QString(),
         EnumStatusOrdemPagamento::importada, QStringLiteral("Cartão de crédito 27.5")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        servico.servePaymentOrder(901, caso.corpo);
        // Called for every row, not just the failing one: the zeros take back the 500 of the row
        // before, without which the paid row would fail too.
        servico.troublePaymentOrder(901, caso.falha, caso.falha ? 100 : 0);
        carregar();
        EXPECT_EQ(carga->status(), caso.status);
        EXPECT_EQ(carga->erro(), caso.erro);
        EXPECT_FALSE(carga->loading());
        EXPECT_EQ(ordem->status(), caso.depois);
        EXPECT_EQ(pagamentos(), caso.pagamentos) << "nothing comes in from an order that cannot come in whole";
    }
    // Relies on the last row having imported its payment; before that the sale has no payment to
    // read.
    const auto importado = controller->venda()->pagamento()->formasPagamentos().first();
    EXPECT_EQ(importado->serialOrdemPagamentoAplicativo(), QStringLiteral("PB0123"));
    EXPECT_EQ(importado->bandeiraCartao(), EnumBandeiraCartaoHelper::getByValue(2));
    // Stops the test here when there is no transaction, since the lines below dereference it.
    ASSERT_TRUE(importado->transacao());
    EXPECT_EQ(importado->transacao()->modeloPos, EnumModeloPOS::rede);
    EXPECT_EQ(importado->transacao()->nsuTransacao, QStringLiteral("000123"));
    // The transaction must point at the payment created in the sale, so its key has to be that
    // payment's own new id.
    EXPECT_EQ(importado->transacao()->idVendaFormaPagamento, importado->base().id);
    EXPECT_TRUE(carga->importada());
}

// The stand-ins a try runs have the POS pay each order they are sent, so a bill closed on it
// finishes: the paid order they answer must be one the card takes in whole.
TEST_F(OrdemPagamentoLoadTest, AnOrderSentToAPosThatPaysOnTheSecondQueryComesInPaidOnTheRetry) {
    servico.acceptPaymentOrders();
    servico.knowPos(3, QStringLiteral("POS Balcão"), QStringLiteral("PB0123"));
    // The count is per query: the first check finds the order unpaid and the second finds it paid,
    // which gives "Pendente" and then "Finalizada" below.
    servico.payPaymentOrdersOnQuery(2);
    // Turns the sample answer into a request: a new order has no number yet and no payments, so
    // both are removed before it is sent.
    OrdemPagamentoDto pedido = OrdemPagamentoDto::fromJson(nlohmann::ordered_json::parse(ordemPendente(0).toStdString()));
    pedido.id.reset();
    pedido.pagamentos.clear();
    const OrdemPagamentoDto enviada = OrdemPagamentoApiService(OrdemPagamentoStandIn::api()).enviarOrdemPagamento(pedido, QStringLiteral("op-2"));
    ASSERT_TRUE(enviada.id);
    // The record carries the key the order was sent under, "op-2", and the number the service gave
    // it. With a different number the check would ask about another order.
    ordem = std::make_shared<VendaOrdemPagamentoStore>(BaseStoreFields(QStringLiteral("op-2")), *enviada.id,
                                                      controller->venda()->base().id, EnumStatusOrdemPagamento::pendente,
                                                      QStringLiteral("POS Balcão"));
    // Replaces the whole list, dropping order 901. The controller takes the first pending order,
    // so leaving 901 in front would have it checked instead of this one.
    controller->venda()->setOrdensPagamento({ordem});

    carregar();
    EXPECT_EQ(carga->status(), QStringLiteral("Pendente")) << carga->erro().toStdString();
    EXPECT_TRUE(pagamentos().isEmpty());
    carregar();
    EXPECT_EQ(carga->status(), QStringLiteral("Finalizada")) << carga->erro().toStdString();
    EXPECT_EQ(ordem->status(), EnumStatusOrdemPagamento::importada);
    EXPECT_EQ(pagamentos(), QStringLiteral("Cartão de crédito 27.5"));
    // A third check must leave the payments alone. If it imported again, the text would read
    // "Cartão de crédito 27.5, Cartão de crédito 27.5".
    carregar();
    EXPECT_EQ(pagamentos(), QStringLiteral("Cartão de crédito 27.5")) << "an imported order is not checked again";
}

// An order recorded but never confirmed (no number) is settled with the service under its key
// before the page checks or deletes it: the page follows the order the service made, sends no
// second one, and deletes that one.
TEST_F(OrdemPagamentoLoadTest, AnUnconfirmedOrderIsSettledBeforeItIsCheckedOrDeleted) {
    servico.acceptPaymentOrders();
    servico.knowPos(3, QStringLiteral("POS Balcão"), QStringLiteral("PB0123"));
    ordem = std::make_shared<VendaOrdemPagamentoStore>(BaseStoreFields(QStringLiteral("op-3")),
                                                      VendaOrdemPagamentoDto::kNumeroNaoConfirmado,
                                                      controller->venda()->base().id, EnumStatusOrdemPagamento::pendente,
                                                      QStringLiteral("POS Balcão"));
    controller->venda()->setOrdensPagamento({ordem});
    // The service made it under the record's key; its answer never reached the sale.
    const int feita = *OrdemPagamentoApiService(OrdemPagamentoStandIn::api())
                           .enviarOrdemPagamento(OrdemPagamentoFactory::fromVendaDto(3, QStringLiteral("PB0123"),
                                                                                    controller->venda()->toDto()),
                                                 QStringLiteral("op-3"))
                           .id;

    carregar();
    EXPECT_EQ(carga->status(), QStringLiteral("Pendente")) << carga->erro().toStdString();
    // The check has written the service's number into the record, in place of the unconfirmed
    // marker.
    EXPECT_EQ(ordem->idOrdemPagamento, feita);
    EXPECT_EQ(servico.livePaymentOrders(), 1) << "no second order";

    // Puts the record back to unconfirmed, so that removal has to settle the order by itself
    // instead of using the number the check has just found.
    ordem->idOrdemPagamento = VendaOrdemPagamentoDto::kNumeroNaoConfirmado;
    ScreenTest::await(carga->removerOrdem(controller->venda()));
    EXPECT_EQ(carga->status(), QStringLiteral("Excluida")) << carga->erro().toStdString();
    // The number is filled in again even though the order is now cancelled, which shows that it
    // was settled first; the count of 0 below shows that the order deleted was the one the service
    // had made.
    EXPECT_EQ(ordem->idOrdemPagamento, feita);
    EXPECT_EQ(servico.livePaymentOrders(), 0);
}

TEST_F(OrdemPagamentoLoadTest, WithoutTheServicesAddressTheCardTellsASentenceAndOnlyTheLogNamesTheSetting) {
    // The address can come from this call or from the environment variable, so both are emptied;
    // with either left, the check might find an address and never report the missing setting.
    OrdemPagamentoApi::setBaseUrl({});
    ScopedEnvironmentVariable endereco(OrdemPagamentoApi::kBaseUrlSetting);
    qunsetenv(OrdemPagamentoApi::kBaseUrlSetting);
    carregar();
    // The operator reads a general sentence while the setting's name goes to the log, so the three
    // checks belong together: the first two alone would pass even if the name were recorded
    // nowhere.
    EXPECT_EQ(carga->erro(), DeploymentSettingException::kMensagemOperador);
    EXPECT_FALSE(carga->erro().contains(QLatin1String(OrdemPagamentoApi::kBaseUrlSetting)));
    EXPECT_TRUE(logText().contains(QLatin1String(OrdemPagamentoApi::kBaseUrlSetting)));
}

TEST_F(OrdemPagamentoLoadTest, AnOrderTheServiceNoLongerKnowsShowsItsMessageAndARetryClearsIt) {
    carregar();
    EXPECT_EQ(carga->erro(), QStringLiteral("Não encontrado")) << "the answer of a service that has no such order";
    servico.servePaymentOrder(901, ordemPendente(901));
    carregar();
    EXPECT_TRUE(carga->erro().isEmpty());
    EXPECT_EQ(carga->status(), QStringLiteral("Pendente"));
}

TEST_F(OrdemPagamentoLoadTest, TheCardChecksWhenShownAndDeletingCancelsTheOrderAtTheServiceAndSavesTheSale) {
    servico.servePaymentOrder(901, ordemPendente(901));
    // No failure, just a slow answer: the test needs time to see the card while the check is still
    // running.
    servico.troublePaymentOrder(901, 0, 300);
    // Building the card is enough to start the check, because its constructor calls load when the
    // sale has a pending order; the test never calls it here.
    auto* card = new OrdemPagamentoLoadWidget(controller->venda(), carga, contexto());
    card->resize(420, 90);
    card->show();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return carga->loading(); }));
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("OrdemPagamentoLoadStatus"))->text(), QStringLiteral("Carregando..."));
    // The spinning ring every other wait shows, not a bare progress bar drawn as a square.
    auto* marca = ScreenTest::find<CircularProgressIndicator>(QStringLiteral("OrdemPagamentoLoadProgresso"));
    ASSERT_TRUE(marca);
    EXPECT_TRUE(marca->isVisible());
    EXPECT_TRUE(card->grab().save(ScreenTest::screenshotPath(QStringLiteral("ordem_pagamento_carregando"))));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !carga->loading(); }));
    EXPECT_FALSE(marca->isVisible());
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("OrdemPagamentoLoadStatus"))->text(), QStringLiteral("Pendente"));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("OrdemPagamentoTentarNovamente")));
    EXPECT_TRUE(card->grab().save(ScreenTest::screenshotPath(QStringLiteral("ordem_pagamento_pendente"))));

    // The slow answer has served its purpose; it is lifted before the removal asks the service
    // again.
    servico.troublePaymentOrder(901, 0, 0);
    // Registered before the click, since the click is what opens the dialog and the removal waits
    // for its answer.
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) { ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar"))); });
    ScreenTest::click(ScreenTest::find(QStringLiteral("OrdemPagamentoExcluir")));
    // The click does not wait for the removal, which goes on after the dialog closes, so the
    // result has to be awaited here.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return carga->status() == QStringLiteral("Excluida"); }))
        << carga->erro().toStdString();
    EXPECT_FALSE(card->isVisible()) << "hidden once the order is gone";
    EXPECT_EQ(ordem->status(), EnumStatusOrdemPagamento::cancelada);
    // The checks went to this same path earlier, so it is the last request that must be the
    // DELETE.
    EXPECT_EQ(servico.paymentOrderRequestsTo(QStringLiteral("ordemPagamento/901")).last().method, QStringLiteral("DELETE"));
    EXPECT_FALSE(db()->rawQuery("SELECT 1 FROM venda WHERE id_venda = ?", {controller->venda()->base().id}).isEmpty())
        << "the counter sale saved with its cancelled order";
    // The card is deleted by hand while the controller and the sale it shares still exist.
    delete card;
}

// Removing a table's order saves the table, which raises the session's version as well as the
// sale's: the table goes on from the session's stored version, so its next save from memory
// moves the session on instead of writing the version already stored again.
TEST_F(OrdemPagamentoLoadTest, RemovingATablesOrderLeavesTheTableOnTheSessionVersionItStored) {
    VendaBancoFixture::inserir(*db(), "mesa_config", {{"id_mesa_config", "m5"}, {"numero", 5}});
    VendaAtendimentoService atendimentos(std::make_shared<VendaAtendimentoRepository>(), nullptr,
                                         std::make_shared<TaxaServicoRepositoryLocal>());
    controller->load(EnumTipoVenda::atendimento, atendimentos.montarVendaComAtendimento("m5", QString(), "5"));
    std::shared_ptr<VendaStore> mesa = controller->venda();
    mesa->setIdDispositivo(QStringLiteral("d1"));
    mesa->setCodigoDispositivo(1);
    mesa->setItens({linhaDeVenda(QStringLiteral("i1"), QStringLiteral("p1"), QStringLiteral("Item"), 1, 27.5)});
    mesa->setOrdensPagamento({std::make_shared<VendaOrdemPagamentoStore>(
        BaseStoreFields(QStringLiteral("op-mesa")), 901, mesa->base().id, EnumStatusOrdemPagamento::pendente,
        QStringLiteral("POS Balcão"))});
    // The table as the counter opens it again: stored, with its order sent.
    controller->load(EnumTipoVenda::atendimento, VendaStoreFactory::fromDto(salvar()));
    // The load above put a new store in the controller; the old pointer would still lead to the
    // table as it was before saving.
    mesa = controller->venda();
    servico.servePaymentOrder(901, ordemPendente(901));
    // Reads a version straight from the database, not from the store under test. The table name is
    // placed in the text because SQL cannot bind an identifier; the sale's id is bound.
    const auto versaoGuardada = [&](const char* tabela) {
        return db()->rawQuery(QStringLiteral("SELECT versao FROM %1 WHERE id_venda = ?").arg(QLatin1String(tabela)),
                              {mesa->base().id})
            .value(0)
            .value(QStringLiteral("versao"))
            .toInt();
    };

    ScreenTest::await(carga->removerOrdem(mesa));
    ASSERT_EQ(carga->status(), QStringLiteral("Excluida")) << carga->erro().toStdString();
    ASSERT_TRUE(mesa->atendimento());
    const int sessaoGuardada = versaoGuardada("venda_atendimento");
    const int vendaGuardada = versaoGuardada("venda");
    // Removal saved the session with a higher version, and memory has to follow. Say the row went
    // from 1 to 2 while memory stayed at 1: the next save would write 2 again and the later check
    // for 3 would fail.
    EXPECT_EQ(mesa->atendimento()->versao, sessaoGuardada);

    // Built from memory without reloading, as this second save has to start from the version the
    // removal left in the store.
    VendaDto segunda = mesa->toDto();
    ASSERT_NO_THROW(vendas->saveOrUpdate(segunda));
    EXPECT_EQ(versaoGuardada("venda_atendimento"), sessaoGuardada + 1) << "the session's version moved on";
    // For the sale it is enough that the version grows, while the session must move by exactly
    // one.
    EXPECT_GT(versaoGuardada("venda"), vendaGuardada);
}

}  // namespace ordem_pagamento_load_controller_test
