#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>

#include "app/modules/ordem_pagamento/factories/ordem_pagamento_factory.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"
#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"
#include "app/modules/pdv/components/pdv_pagamento_dialogos.h"
#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_transacao_store_factory.h"
#include "app/modules/pdv/testdata/pdv_controller_transacao_fixture.h"

namespace pdv_controller_exclusao_test {

using Cancelamento = PagamentoHubFake::DesfechoCancelamento;

// Holds the helpers for building charged payments and reading the dialog, which the other suites
// here inherit.
class ExcluirNegociacaoTest : public PdvControllerTransacaoTest {
protected:
    // Runs the coroutine to its end, so a dialog left waiting for a click would hold the test
    // here.
    VendaDto excluir(const VendaDto& venda) {
        return ScreenTest::await(controller->excluirNegociacao(contexto(), venda));
    }
    // Gives the text of the refusal. A deletion that was accepted gives "(nenhuma)", so a
    // comparison with an expected message then fails with a readable value.
    std::string recusa(const VendaDto& venda) {
        try {
            excluir(venda);
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhuma)";
    }
    // A transaction charged on a linked app (`idAplicativo`), the device's own POS when empty.
    static VendaFormaPagamentoTransacaoStore transacaoPos(const QString& idAplicativo, const QString& codigo) {
        VendaFormaPagamentoTransacaoDto t = VendaFormaPagamentoTransacaoDto::novo();
        t.idTransacao = QStringLiteral("TX-") + codigo;
        t.nsuTransacao = QStringLiteral("NSU-") + codigo;
        t.parcelas = 1;
        t.codigoAutorizacao = codigo;
        t.modeloPos = EnumModeloPOS::stone;
        t.idPagamentoIntegradoAplicativo = idAplicativo;
        return VendaFormaPagamentoTransacaoStoreFactory::fromdto(t);
    }
    // idFaturaContaDigital is what sends the payment down the digital account route. The other
    // identifiers derive from it: invoice 77 gives "FAT-77" for all three.
    static VendaFormaPagamentoTransacaoStore cobrancaPix(qint64 fatura) {
        VendaFormaPagamentoTransacaoDto t = VendaFormaPagamentoTransacaoDto::novo();
        t.idTransacao = QStringLiteral("FAT-%1").arg(fatura);
        t.codigoAutorizacao = t.idTransacao;
        t.nsuTransacao = t.idTransacao;
        t.parcelas = 1;
        t.idFaturaContaDigital = fatura;
        return VendaFormaPagamentoTransacaoStoreFactory::fromdto(t);
    }
    // The labels the deletion dialog shows while `acao` runs on it.
    QStringList rotulosDoDialogo() const {
        QStringList textos;
        // Gives an empty list when the dialog is not on screen, so it can be polled before the
        // dialog opens and after it closes.
        if (QWidget* d = ScreenTest::find(QStringLiteral("StepperLoadingDialog")))
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisible()) textos << l->text();
        return textos;
    }
    // The digital account on, with PIX at the counter, answering the stand-in's token.
    void habilitarPixContaDigital() {
        // Must be in the database before the deletion starts, since excluirNegociacao loads the
        // account settings on its way.
        VendaBancoFixture::inserir(*db(), "config_conta_digital",
                                   {{"id_config_conta_digital", "cd1"}, {"habilitado", 1}, {"token", ContaDigitalServer::kToken},
                                    {"habilitado_pix_pdv", 1}, {"catalogo_formas_pagamento", "[]"},
                                    {"entregador_formas_pagamento", "[]"}, {"caixa_formas_pagamento", "[3]"},
                                    {"autoatendimento_formas_pagamento", "[]"}});
    }
    // Asks the database rather than the returned record: true only when the sale's row is there
    // and has a deletion time. The sale must have a base, that is, have been saved.
    bool salvaCancelada(const VendaDto& venda) {
        return !db()->rawQuery("SELECT 1 FROM venda WHERE id_venda = ? AND data_hora_deletado IS NOT NULL",
                               {venda.base->id})
                    .isEmpty();
    }
};

TEST_F(ExcluirNegociacaoTest, ARegisterClosingOrALiveNfeThatReferencesItRefusesBeforeAnyDialog) {
    criarController(false);
    venda(30, {{EnumFormaPagamento::dinheiro, 30}});
    VendaDto fechada = controller->venda()->toDto();
    // The mark goes on the record and not on the live store, because excluirNegociacao judges the
    // record it is given.
    fechada.pagamento.todas().first().fechadoEmCaixa = true;
    EXPECT_EQ(recusa(fechada),
              "Não é possível excluir uma negociação que possua um pagamento já incluído em um fechamento de caixa.");
    // An empty list shows the refusal came before the operator was asked anything.
    EXPECT_TRUE(dialogos->perguntas.isEmpty());
}

// Each case stops at a different question by a scripted false, and the list of questions shows how
// far the flow went.
TEST_F(ExcluirNegociacaoTest, BackingOutOfAQuestionLeavesTheRecordAsItWas) {
    struct Caso {
        const char* nome;
        EnumTipoVenda tipo;
        // Answers to the deletion question; confirmacoes answers the further ones. Both are used
        // up in the order asked.
        std::deque<bool> exclusoes;
        std::deque<bool> confirmacoes;
        QStringList perguntas;
    } casos[] = {
        {"the deletion", EnumTipoVenda::negociacao, {false}, {}, {"excluir negociação"}},
        {"the tab's pending payment order", EnumTipoVenda::atendimento, {true}, {false},
         {"excluir negociação",
          "Excluir ordem de pagamento: O atendimento possui uma ordem de pagamento pendente. Deseja excluir a ordem de "
          "pagamento?"}},
        {"the counter PIX off", EnumTipoVenda::negociacao, {true}, {false},
         {"excluir negociação", "Atenção: O Pix PDV está desabilitado. A venda será excluída sem estorno. Continuar mesmo assim?"}},
    };
    // habilitado_pix_pdv is 0 here, which makes the controller ask whether to go on without a
    // refund instead of adding a refund step.
    VendaBancoFixture::inserir(*db(), "config_conta_digital",
                               {{"id_config_conta_digital", "cd1"}, {"habilitado", 1}, {"token", ContaDigitalServer::kToken},
                                {"habilitado_pix_pdv", 0}, {"catalogo_formas_pagamento", "[]"},
                                {"entregador_formas_pagamento", "[]"}, {"caixa_formas_pagamento", "[3]"},
                                {"autoatendimento_formas_pagamento", "[]"}});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        criarController(false);
        dialogos->perguntas.clear();
        // The controller must exist and the scripts must be renewed for each case, so that no
        // answer or question of the case before is left over.
        dialogos->exclusoes = caso.exclusoes;
        dialogos->confirmacoes = caso.confirmacoes;
        FormasPagamentoStores p = venda(30, {{EnumFormaPagamento::pix, 30}}, caso.tipo);
        // The same PIX charge and pending order are present in every case, so only the sale type
        // and the answers decide which questions appear.
        p.first()->setTransacao(cobrancaPix(77));
        VendaDto registro = controller->venda()->toDto();
        // The sale is not saved in this test, so it is given an id by hand.
        registro.base = BaseDtoFields{QStringLiteral("v-1"), {}, {}, {}};
        // In the third case this pending order raises no question, as that sale is not a tab; only
        // the PIX question follows the deletion one.
        registro.ordensPagamento << VendaOrdemPagamentoDto(std::nullopt, 501, QStringLiteral("v-1"),
                                                           EnumStatusOrdemPagamento::pendente, QStringLiteral("POS"));
        const VendaDto depois = excluir(registro);
        EXPECT_EQ(dialogos->perguntas, caso.perguntas);
        // Both an unset flag and false are accepted; only true would mean the sale was deleted.
        EXPECT_NE(depois.vendaCancelada, std::optional<bool>(true));
        EXPECT_EQ(depois.ordensPagamento.first().status, EnumStatusOrdemPagamento::pendente);
        // The flow returned before the steps were shown.
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("StepperLoadingDialog")));
    }
}

// A tab whose order went to a POS but was never confirmed (no number) is deleted all the same:
// the order is settled with the service under its key and the one it made is cancelled there.
TEST_F(ExcluirNegociacaoTest, ATabWithAnUnconfirmedOrderSettlesItAndCancelsTheOrderTheServiceMade) {
    // Plays the payment order service and keeps count of the orders still live in it.
    OrdemPagamentoStandIn servicoOrdens;
    servicoOrdens.acceptPaymentOrders();
    servicoOrdens.knowPos(7, QStringLiteral("Balcão"), QStringLiteral("SN-7"));
    VendaBancoFixture::inserir(*db(), "config_ordem_pagamento_pos",
                               {{"id_config_ordem_pagamento_pos", "p7"}, {"id_pos", 7}, {"nome", "Balcão"}, {"serial", "SN-7"}});
    ordensApi = std::make_shared<OrdemPagamentoApiService>(OrdemPagamentoStandIn::api());
    terminaisOrdens = std::make_shared<OrdemPagamentoConfigPosService>(OrdemPagamentoStandIn::api());
    criarController(false);
    dialogos->exclusoes = {true};
    // One yes for the deletion above and one for dropping the pending order.
    dialogos->confirmacoes = {true};
    venda(30, {}, EnumTipoVenda::atendimento);
    VendaDto registro = salvar();
    // Carries the number that stands for an order never confirmed, though the service already has
    // the order under this record's key.
    const VendaOrdemPagamentoDto ordem(std::nullopt, VendaOrdemPagamentoDto::kNumeroNaoConfirmado, registro.base->id,
                                       EnumStatusOrdemPagamento::pendente, QStringLiteral("Balcão"));
    // The service made it, under the record's key; its answer never reached the sale.
    const int feita = *ordensApi->enviarOrdemPagamento(OrdemPagamentoFactory::fromVendaDto(7, QStringLiteral("SN-7"), registro),
                                                       ordem.base->id).id;
    registro.ordensPagamento << ordem;
    registro = vendas->saveOrUpdate(registro);
    // Makes sure one order is really live beforehand, so that zero at the end can only come from
    // the deletion.
    ASSERT_EQ(servicoOrdens.livePaymentOrders(), 1);

    const VendaDto excluida = excluir(registro);
    EXPECT_EQ(excluida.vendaCancelada, std::optional<bool>(true));
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 0) << "no order left waiting on the POS";
    ASSERT_EQ(excluida.ordensPagamento.size(), 1);
    // The number of the order made earlier replaced the unconfirmed one, which shows that settling
    // under the same key found that order and did not make another.
    EXPECT_EQ(excluida.ordensPagamento.first().idOrdemPagamento, feita);
    EXPECT_EQ(excluida.ordensPagamento.first().status, EnumStatusOrdemPagamento::cancelada);
    EXPECT_TRUE(salvaCancelada(registro));
}

TEST_F(ExcluirNegociacaoTest, ASaleWithoutChargesShowsTheSaleStepAloneAndIsCancelled) {
    criarController(false);
    dialogos->exclusoes = {true};
    venda(30, {{EnumFormaPagamento::dinheiro, 30}});
    const VendaDto salva = salvar();
    QStringList rotulos;
    // Registered before the deletion starts, because excluir comes back only after the dialog has
    // closed.
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget*) {
        // The labels are read once the sale step shows as done and before the dialog closes by
        // itself.
        ScreenTest::waitFor([&] { return rotulosDoDialogo().contains(QStringLiteral("Negociação excluída")); });
        rotulos = rotulosDoDialogo();
        ScreenTest::saveScreenshot(QStringLiteral("excluir_negociacao_sem_transacoes"));
    });
    const VendaDto excluida = excluir(salva);
    EXPECT_EQ(excluida.vendaCancelada, std::optional<bool>(true));
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Negociação excluída"))) << rotulos.join(" | ").toStdString();
    // Cash leaves nothing to cancel on a POS, so that step was never added.
    EXPECT_FALSE(rotulos.contains(QStringLiteral("Cancelar transação POS")));
    EXPECT_TRUE(salvaCancelada(salva));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("StepperLoadingDialog"))) << "closed by itself";
}

// A sale whose document came back without a cancellation protocol stays: the step fails with
// its reason instead of telling the operator the sale is gone.
TEST_F(ExcluirNegociacaoTest, ASaleTheServiceDidNotDeleteIsNeverReportedAsDeleted) {
    // Answers false without throwing, which the sale step must turn into a failure by itself.
    class VendaServiceSemProtocolo : public VendaService {
    public:
        using VendaService::VendaService;
        bool cancelar(VendaDto&) override { return false; }
    };
    // The replaced service still needs its repositories, since the test saves and reads a real
    // sale.
    VendaService::Dependencias d;
    d.repository = std::make_shared<VendaRepositoryLocal>();
    d.notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>();
    d.contaPagarReceberService = std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
    vendas = std::make_shared<VendaServiceSemProtocolo>(d);
    criarController(false);
    dialogos->exclusoes = {true};
    venda(30, {{EnumFormaPagamento::dinheiro, 30}});
    const VendaDto salva = salvar();
    const QString mensagem = QStringLiteral("A nota fiscal não foi cancelada. A negociação não foi excluída.");
    // A long message is shown cut, with "Ver mais" to read the rest.
    const auto mostrada = [&](const QStringList& rotulos) {
        return std::any_of(rotulos.begin(), rotulos.end(), [&](const QString& r) {
            return r == mensagem || (r.endsWith(QStringLiteral("...")) && mensagem.startsWith(r.chopped(3)));
        });
    };
    QStringList rotulos;
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget*) {
        // The close button follows the step a turn later: it is pressed once the failure shows and it
        // is enabled.
        const auto fechar = [] { return ScreenTest::find(QStringLiteral("btn fechar step")); };
        ScreenTest::waitFor([&] { return mostrada(rotulosDoDialogo()) && fechar() && fechar()->isEnabled(); });
        rotulos = rotulosDoDialogo();
        // The deletion is still waiting on the dialog; this click is what lets excluir return.
        if (fechar()) ScreenTest::click(fechar());
    });
    const VendaDto depois = excluir(salva);
    EXPECT_TRUE(mostrada(rotulos)) << rotulos.join(" | ").toStdString();
    EXPECT_FALSE(rotulos.contains(QStringLiteral("Negociação excluída"))) << rotulos.join(" | ").toStdString();
    // The step set the flag before calling the service and had to take it back when the service
    // answered false.
    EXPECT_NE(depois.vendaCancelada, std::optional<bool>(true));
    // The row has no deletion time, so record and database agree that the sale is still there.
    EXPECT_FALSE(salvaCancelada(salva));
}

TEST_F(ExcluirNegociacaoTest, EachPosTransactionIsCancelledThroughTheHubWithItsInstalmentShownAndCarriedToTheRecord) {
    vincularPos("pos1", "Maquininha 1");
    criarController(false);
    dialogos->exclusoes = {true};
    PagamentoHubFake::RoteiroCancelamento lento;
    // Only the second reply is slowed, by 300 ms, so that the status label for it stays long
    // enough to be read.
    lento.intervaloMs = 300;
    // Replies are used in order, one for each transaction: at once, slow, at once.
    hub->roteirizarCancelamento({});
    hub->roteirizarCancelamento(lento);
    hub->roteirizarCancelamento({});
    FormasPagamentoStores p = venda(90, {{EnumFormaPagamento::cartaoDebito, 30},
                                         {EnumFormaPagamento::cartaoCredito, 30},
                                         {EnumFormaPagamento::cartaoCredito, 30}});
    for (int i = 0; i < 3; ++i) p[i]->setTransacao(transacaoPos(QStringLiteral("pos1"), QStringLiteral("AUT%1").arg(i)));
    // The brand is set on the second payment only, the one whose label is checked, and must appear
    // at its end.
    p[1]->setBandeiraCartao(EnumBandeiraCartao::mastercard);
    const VendaDto salva = salvar();
    QString status;
    ScreenTest::whenShown(QStringLiteral("StatusCancelamentoTransacaoPos"), [&](QWidget*) {
        // The label starts with the instalment, so the text is taken only once the second
        // transaction is the one being cancelled.
        ScreenTest::waitFor([&] {
            auto* l = ScreenTest::find<QLabel>(QStringLiteral("StatusCancelamentoTransacaoPos"));
            return l && l->text().startsWith(QStringLiteral("Parcela: 2"));
        });
        status = ScreenTest::find<QLabel>(QStringLiteral("StatusCancelamentoTransacaoPos"))->text();
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("btn fechar step"))->isEnabled()) << "never left on the POS step";
        ScreenTest::saveScreenshot(QStringLiteral("excluir_negociacao_cancelando_pos"));
    });
    const VendaDto excluida = excluir(salva);
    // Second of three, then the form of payment and the brand set above.
    EXPECT_EQ(status, QStringLiteral("Parcela: 2/3 - Cartão de crédito - Mastercard"));
    ASSERT_EQ(hub->cancelamentos.size(), 3);
    EXPECT_EQ(hub->cancelamentos[0].pos.nome, QStringLiteral("Maquininha 1"));
    EXPECT_EQ(hub->cancelamentos[2].pagamento.transacao->codigoAutorizacao, QStringLiteral("AUT2"));
    // The hub's cancellations were marked on copies; finding them here proves they were carried to
    // the returned record.
    for (const VendaFormaPagamentoDto& f : excluida.pagamento.formasPagamento()) EXPECT_TRUE(f.transacao->cancelada());
    EXPECT_TRUE(salvaCancelada(salva));
}

// Both cases fail before the hub is asked: one names an app that is not linked, the other has no
// app at all. The first failure is retried, the second skipped.
TEST_F(ExcluirNegociacaoTest, APosStepThatFailsIsRetriedAloneOrSkippedAfterItsQuestion) {
    struct Caso {
        const char* nome;
        QString idAplicativo;
        // The step puts a fixed first line before the reason. For the device's own POS the reason
        // is that same sentence, so it is expected twice.
        QString mensagem;
    } casos[] = {
        {"an app no longer linked", QStringLiteral("pos-removido"),
         QStringLiteral("Não foi possível cancelar a transação.\nO aplicativo que realizou a transação \"AUT0\" não está "
                        "mais vinculado com este dispositivo.")},
        {"the device's own POS", QString(),
         QStringLiteral("Não foi possível cancelar a transação.\nNão foi possível cancelar a transação.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        criarController(false);
        dialogos->exclusoes = {true};
        FormasPagamentoStores p = venda(30, {{EnumFormaPagamento::cartaoDebito, 30}});
        p.first()->setTransacao(transacaoPos(caso.idAplicativo, QStringLiteral("AUT0")));
        // Each round saves its own sale, so the rows of the round before are cleared, those
        // belonging to a sale ahead of the sale itself.
        db()->execute("DELETE FROM venda_forma_pagamento_transacao");
        db()->execute("DELETE FROM venda_forma_pagamento");
        db()->execute("DELETE FROM venda_item");
        db()->execute("DELETE FROM venda");
        const VendaDto salva = salvar();
        QStringList rotulos;
        bool tentativaRefezSoOPos = false;
        // The skip button appears when the step fails. On the first failure the callback retries
        // and registers another for the second failure, which skips and then confirms the skip in
        // the question it opens.
        ScreenTest::whenShown(QStringLiteral("btn pular passo"), [&](QWidget*) {
            rotulos = rotulosDoDialogo();
            // A failed POS step cannot simply be closed; the operator has to retry or skip it.
            EXPECT_FALSE(ScreenTest::find(QStringLiteral("btn fechar step"))->isEnabled());
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE")));
            ScreenTest::whenShown(QStringLiteral("btn pular passo"), [&](QWidget* pular) {
                // During the retry the sale step still reads as done, so it was not run again.
                tentativaRefezSoOPos = rotulosDoDialogo().contains(QStringLiteral("Negociação excluída"));
                ScreenTest::saveScreenshot(QStringLiteral("excluir_negociacao_falha_pos"));
                ScreenTest::click(pular);
                ScreenTest::whenShown(QStringLiteral("btn pular"), [](QWidget* b) { ScreenTest::click(b); });
            });
        });
        const VendaDto excluida = excluir(salva);
        // A long message is shown cut, with "Ver mais" to read the rest.
        const bool mostrada = std::any_of(rotulos.begin(), rotulos.end(), [&](const QString& r) {
            return r == caso.mensagem || (r.endsWith(QStringLiteral("...")) && caso.mensagem.startsWith(r.chopped(3)));
        });
        EXPECT_TRUE(mostrada) << rotulos.join(" | ").toStdString();
        EXPECT_TRUE(tentativaRefezSoOPos) << "the sale step is not repeated";
        EXPECT_EQ(excluida.vendaCancelada, std::optional<bool>(true));
        // Skipping gives up the refund only: the sale is gone while its transaction keeps no
        // cancellation mark.
        EXPECT_FALSE(excluida.pagamento.formasPagamento().first().transacao->cancelada()) << "deleted without the refund";
        // The refusal came from the app lookup, so no request went out to the hub.
        EXPECT_TRUE(hub->cancelamentos.isEmpty());
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("StepperLoadingDialog")));
    }
}

// Two charges, one refund that fails once, and a retry that must ask only for the open one.
TEST_F(ExcluirNegociacaoTest, TheDigitalAccountChargesAreCancelledAtTheAccountWithItsToken) {
    ContaDigitalStandIn conta;
    conta.serveCharges({301, 302});
    habilitarPixContaDigital();
    criarController(false);
    dialogos->exclusoes = {true};
    FormasPagamentoStores p = venda(60, {{EnumFormaPagamento::pix, 30}, {EnumFormaPagamento::pix, 30}});
    p[0]->setTransacao(cobrancaPix(301));
    p[1]->setTransacao(cobrancaPix(302));
    // The second refund fails; the retry refunds only that one, the first already marked.
    conta.failCharge(302, 500);
    QStringList rotulos;
    ScreenTest::whenShown(QStringLiteral("btn pular passo"), [&](QWidget*) {
        rotulos = rotulosDoDialogo();
        conta.recoverCharge(302);
        // Forgets the requests of the first run, so that deletions() below lists only what the
        // retry asked for.
        conta.clearRequests();
        // A busy machine may show the skip before the retry.
        const auto tentar = [] { return ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE")); };
        // Waits for the button to be there and enabled, since a click before that would do
        // nothing.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return tentar() && tentar()->isEnabled(); }));
        ScreenTest::click(tentar());
    });
    const VendaDto excluida = excluir(salvar());
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Erro ao cancelar transação PIX"))) << rotulos.join(" | ").toStdString();
    // Only 302 was asked again, because 301 was marked on the record when its refund went through.
    EXPECT_EQ(conta.deletions(), QList<qint64>{302});
    // Taken over both runs, each charge was cancelled at the account.
    EXPECT_EQ(conta.cancelled(), (QList<qint64>{301, 302}));
    EXPECT_EQ(excluida.vendaCancelada, std::optional<bool>(true));
    for (const VendaFormaPagamentoDto& f : excluida.pagamento.formasPagamento()) EXPECT_TRUE(f.transacao->cancelada());
}

class CancelarTransacoesAtivasTest : public ExcluirNegociacaoTest {};

TEST_F(CancelarTransacoesAtivasTest, LeavingWithOnlyNewPaymentsCancelsAndRemovesThemAndKeepsTheSavedOnes) {
    vincularPos("pos1", "Maquininha 1");
    criarController(false);
    FormasPagamentoStores p = venda(60, {{EnumFormaPagamento::cartaoDebito, 30}, {EnumFormaPagamento::cartaoDebito, 30}});
    p[0]->setTransacao(transacaoPos(QStringLiteral("pos1"), QStringLiteral("SALVO")));
    p[1]->setTransacao(transacaoPos(QStringLiteral("pos1"), QStringLiteral("NOVO")));
    // The base is what makes the first payment a saved one; the second has none and counts as new.
    p[0]->setBase(BaseStoreFields(QStringLiteral("pag-1"), QDateTime(QDate(2026, 1, 2), QTime(9, 0))));
    bool semPix = true;
    // Neither payment has a digital account invoice, so the dialog must have no PIX step.
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget*) {
        semPix = !rotulosDoDialogo().contains(QStringLiteral("Cancelar transação PIX"));
    });
    // No callback for printing errors, and true to consider only the payments not yet saved.
    ScreenTest::await(controller->cancelarTransacoesAtivas(contexto(), nullptr, true));
    EXPECT_TRUE(semPix);
    ASSERT_EQ(hub->cancelamentos.size(), 1);
    // Just the new charge reached the hub; the saved one was filtered out before any request.
    EXPECT_EQ(hub->cancelamentos[0].pagamento.transacao->codigoAutorizacao, QStringLiteral("NOVO"));
    const FormasPagamentoStores restantes = controller->venda()->pagamento()->formasPagamentos();
    // The new payment was cancelled and then removed, and the saved one is what is left in the
    // sale.
    ASSERT_EQ(restantes.size(), 1);
    EXPECT_TRUE(restantes.first()->transacaoAtiva()) << "the saved payment keeps its transaction";
}

// The transaction is marked cancelled before printing starts, so giving up on the receipt must not
// bring it back.
TEST_F(CancelarTransacoesAtivasTest, ADeclinedReprintLeavesThePaymentCancelled) {
    // Refuses the connection, so each print attempt fails and the callback is asked.
    NetworkPrinterCapture recusa(NetworkPrinterCapture::Modo::recusar);
    vincularPos("pos1", "Maquininha 1");
    impressao.impressora->dados = comprovante_fixture::impressoraDeRede(recusa.endereco());
    criarController();
    FormasPagamentoStores p = venda(30, {{EnumFormaPagamento::cartaoDebito, 30}});
    p[0]->setTransacao(transacaoPos(QStringLiteral("pos1"), QStringLiteral("AUT9")));
    int perguntas = 0;
    LoadingDialogController loader(QStringLiteral("Aguarde..."));
    ScreenTest::await(controller->cancelarTransacaoAtiva(contexto(), p[0], &loader,
                                                         [&](std::exception_ptr) -> QCoro::Task<bool> {
                                                             // The counter goes to 1 and answers true, so it
                                                             // prints again; then to 2 and answers false, which
                                                             // ends the loop.
                                                             co_return ++perguntas < 2;
                                                         }));
    EXPECT_EQ(perguntas, 2) << "printed again once, then dropped";
    EXPECT_FALSE(p[0]->transacaoAtiva());
    // Nothing changes the message after the printing loop, so the last one set stays on the
    // loader.
    EXPECT_EQ(loader.message(), QStringLiteral("Imprimindo comprovante..."));
}

// The payment page's own dialogs over the test window (the waiting dialog among them), with the
// two questions of a removal answered from a script and recorded.
class PagamentoDialogosDaPagina : public PdvPagamentoDialogos {
public:
    // A removal never shows the PIX QR dialog, the only one that needs the PIX controller.
    PagamentoDialogosDaPagina() : PdvPagamentoDialogos(nullptr) {}

    // Answers in the order the questions come, shared by both kinds of question.
    std::deque<bool> respostas;
    QStringList perguntas;
    // What the waiting dialog read while the reversal ran.
    QStringList esperas;

    // Records the text asked; when the caller gives none, a fixed mark is recorded so that the
    // question still counts.
    QCoro::Task<bool> cancelarPagamentos(std::optional<QString> texto, bool) override {
        perguntas << texto.value_or(QStringLiteral("(texto do diálogo)"));
        co_return proxima();
    }
    // Only the title is recorded, which is why the tests expect just "Atenção".
    QCoro::Task<bool> confirmar(QString titulo, QString, QString) override {
        perguntas << titulo;
        co_return proxima();
    }
    // Wraps the flow to read the dialog's message at the moment the flow starts, then hands it to
    // the real waiting dialog, so opening and closing stay those of the page.
    QCoro::Task<> aguardar(QString mensagem, std::function<QCoro::Task<>(LoadingDialogController*)> fluxo) override {
        // The dialog shows before the flow starts.
        std::function<QCoro::Task<>(LoadingDialogController*)> lendo = [this, fluxo = std::move(fluxo)](
                                                                          LoadingDialogController* loader) {
            // The label is looked up on screen; nothing is recorded if it is not there.
            if (auto* texto = qobject_cast<QLabel*>(ScreenTest::find(QStringLiteral("LoadingMessage"))))
                esperas << texto->text();
            return fluxo(loader);
        };
        QCoro::Task<> dialogo = PdvPagamentoDialogos::aguardar(std::move(mensagem), std::move(lendo));
        co_await std::move(dialogo);
    }

private:
    bool proxima() {
        // A question without a scripted answer is answered no, so an unexpected one ends in the
        // payment being kept.
        if (respostas.empty()) return false;
        const bool r = respostas.front();
        respostas.pop_front();
        return r;
    }
};

// Replaces the payment dialogs with the scripted ones for tests that remove a charged payment
// through removerPagamentoPdv.
class RemoverPagamentoCobradoTest : public ExcluirNegociacaoTest {
protected:
    void SetUp() override {
        // The base fixture is set up first because contexto() is needed below. The dialogs are in
        // place before a test calls criarController.
        ExcluirNegociacaoTest::SetUp();
        paginaDialogos = std::make_shared<PagamentoDialogosDaPagina>();
        paginaDialogos->setContexto(contexto());
        pagamentoDialogos = paginaDialogos;
    }
    // The answer tells whether the payment left the sale, not whether it was refunded.
    bool remover(const std::shared_ptr<VendaFormaPagamentoStore>& pagamento) {
        return ScreenTest::await(controller->removerPagamentoPdv(pagamento));
    }
    // Lists the payments left by description, with an asterisk when the transaction is still
    // active: a kept debit charge reads "Cartão de débito*".
    QStringList restantes() const {
        QStringList r;
        for (const auto& p : controller->venda()->pagamento()->formasPagamentos())
            r << EnumFormaPagamentoExtension::descricao(p->formaPagamento()) + (p->transacaoAtiva() ? "*" : "");
        return r;
    }
    // Kept under its own type so that tests can reach the script and the records;
    // pagamentoDialogos points to the same object.
    std::shared_ptr<PagamentoDialogosDaPagina> paginaDialogos;
};

TEST_F(RemoverPagamentoCobradoTest, ACardChargeIsGivenBackThroughTheHubUnderTheWaitingDialogOrKeptAsTheOperatorSays) {
    struct Caso {
        const char* nome;
        std::optional<Cancelamento> hub;  // none: the operator backs out before the hub is asked
        std::deque<bool> respostas;       // "Deseja cancelar o pagamento?", then "Atenção"
        // Separate from estornado, because the operator may remove a payment whose reversal did
        // not go through: the lost connection case expects true here and false there.
        bool removido;
        bool estornado;
        QStringList perguntas;
    };
    const QList<Caso> casos = {
        {"approved reversal", Cancelamento::cancelada, {true}, true, true, {"Deseja cancelar o pagamento?"}},
        {"operator backs out", std::nullopt, {false}, false, false, {"Deseja cancelar o pagamento?"}},
        {"hub refuses, payment kept", Cancelamento::recusada, {true, false}, false, false,
         {"Deseja cancelar o pagamento?", "Atenção"}},
        {"terminal does not cancel, payment kept", Cancelamento::naoCancelada, {true, false}, false, false,
         {"Deseja cancelar o pagamento?", "Atenção"}},
        {"connection lost, removed anyway", Cancelamento::conexaoPerdida, {true, true}, true, false,
         {"Deseja cancelar o pagamento?", "Atenção"}},
    };
    vincularPos("pos1", "Maquininha 1");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new hub for each case starts the count of cancellations at zero, and it must be set
        // before the controller is created.
        hub = std::make_shared<PagamentoHubFake>();
        // The second part of the script is the progress text the hub gives while it works.
        if (caso.hub) hub->roteirizarCancelamento({*caso.hub, {QStringLiteral("Aguardando o POS...")}});
        paginaDialogos->respostas = caso.respostas;
        paginaDialogos->perguntas.clear();
        paginaDialogos->esperas.clear();
        criarController(false);
        // The cash payment has no charge and must stay in the sale whatever happens to the card.
        FormasPagamentoStores p = venda(50, {{EnumFormaPagamento::dinheiro, 20}, {EnumFormaPagamento::cartaoDebito, 30}});
        p[1]->setTransacao(transacaoPos(QStringLiteral("pos1"), QStringLiteral("AUT7")));

        EXPECT_EQ(remover(p[1]), caso.removido);
        EXPECT_EQ(paginaDialogos->perguntas, caso.perguntas);
        // When the operator backs out at the first question, the hub must not have been asked at
        // all.
        EXPECT_EQ(hub->cancelamentos.size(), caso.hub ? 1 : 0);
        if (caso.hub) {
            EXPECT_EQ(hub->cancelamentos[0].pagamento.transacao->codigoAutorizacao, QStringLiteral("AUT7"));
            EXPECT_EQ(hub->cancelamentos[0].pos.id, QStringLiteral("pos1"));
            EXPECT_TRUE(paginaDialogos->esperas.contains(QStringLiteral("Cancelando pagamento...")))
                << paginaDialogos->esperas.join('|').toStdString();
        }
        // The card leaves the list only when removed; a kept one still has its asterisk, so its
        // transaction remained active.
        EXPECT_EQ(restantes(), caso.removido ? QStringList{"Dinheiro"} : QStringList({"Dinheiro", "Cartão de débito*"}));
        // p still holds the store after the payment left the sale, so its transaction can be
        // examined in every case.
        EXPECT_EQ(p[1]->transacao()->cancelada(), caso.estornado);
        // The dialog may go a little after the flow returns, so its closing is waited for and not
        // read at once.
        EXPECT_TRUE(ScreenTest::waitFor([] { return Navigator::instance().topDialog() == nullptr; }))
            << "the waiting dialog closed";
    }
}

TEST_F(RemoverPagamentoCobradoTest, ADigitalAccountPixChargeIsCancelledAtTheAccount) {
    ContaDigitalStandIn conta;
    conta.serveCharges({401});
    habilitarPixContaDigital();
    criarController(false);
    FormasPagamentoStores p = venda(40, {{EnumFormaPagamento::pix, 40}});
    p[0]->setTransacao(cobrancaPix(401));
    // One yes is enough: the refund succeeds, so no second question follows.
    paginaDialogos->respostas = {true};
    EXPECT_TRUE(remover(p[0]));
    // For a PIX charge the question also tells the operator that the amount will be refunded.
    EXPECT_EQ(paginaDialogos->perguntas,
              QStringList{"Deseja cancelar o pagamento? Este pagamento foi realizado via Pix e, ao ser cancelado, será "
                          "estornado."});
    // The refund really reached the account, and not only the mark on the payment.
    EXPECT_EQ(conta.cancelled(), QList<qint64>{401});
    EXPECT_TRUE(hub->cancelamentos.isEmpty()) << "no POS transaction to give back";
    EXPECT_TRUE(restantes().isEmpty());
}

}  // namespace pdv_controller_exclusao_test
