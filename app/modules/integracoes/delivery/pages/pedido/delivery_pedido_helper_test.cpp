/*
 * Runs the order's management flows against a real sale store and database, with recorded dialogs
 * and a scripted marketplace in place of the outside. A test stores a sale, sets on `telas` how
 * the dialogs are to be answered, awaits one flow, and then compares the texts recorded in
 * `telas->abertos`, in their order, with what is left in storage. Entry 0 of a deletion is the
 * waiting overlay "Atualizando a negociação...", which is why refusals are read at index 1.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_helper.h"
#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "app/modules/integracoes/delivery/testdata/delivery_pedido_helper_dialogos_gravados.h"
#include "app/modules/integracoes/delivery/testdata/venda_versoes_cloud_roteirizada.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "testing/flow_testing.h"

namespace delivery_pedido_helper_test {

// Adds the dialog recorder to the shared delivery fixture. The recorder outlives a single flow, so
// a test that runs several clears its list between them.
class DeliveryPedidoHelperTest : public DeliveryAcoesTest {
protected:
    // Reads `controller` at the moment of the call, so a test that replaces the controller must do
    // it before asking for a helper.
    DeliveryPedidoHelper helper(const std::shared_ptr<VendaStore>& p) { return DeliveryPedidoHelper(controller, telas, p); }
    void excluir(const std::shared_ptr<VendaStore>& p) {
        DeliveryPedidoHelper h = helper(p);
        ScreenTest::await(h.onExcluirPedidoTap(p));
    }
    // A sale counts as deleted once `getById` no longer finds it; the row itself is not inspected.
    bool excluida(const VendaStore& p) { return !vendas->getById(p.base().id).has_value(); }
    // A marketplace order `o-1` ("0001") whose customer asked to cancel it.
    std::shared_ptr<VendaStore> disputado() {
        std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::aberto, QStringLiteral("o-1"));
        VendaDto v = p->toDto();
        v.delivery->iFood->consumidorSolicitouCancelamento = true;
        vendas->saveOrUpdate(v);
        // Read back from storage, so the store handed to the flow carries the request just as the
        // saved sale does.
        return VendaStoreFactory::fromDto(vendas->getById(v.base->id));
    }
    // A card payment charged on a linked POS app, removed from the order when `removido`.
    static VendaFormaPagamentoDto cartao(bool removido) {
        VendaFormaPagamentoDto f = pagamento(EnumFormaPagamento::cartaoCredito, 37.5);
        VendaFormaPagamentoTransacaoDto t = VendaFormaPagamentoTransacaoDto::novo();
        t.idTransacao = QStringLiteral("TX-1");
        t.nsuTransacao = QStringLiteral("NSU-1");
        t.codigoAutorizacao = QStringLiteral("A1");
        t.parcelas = 1;
        t.modeloPos = EnumModeloPOS::stone;
        t.idPagamentoIntegradoAplicativo = QStringLiteral("app-pos");
        f.transacao = t;
        // Marks the payment as removed but leaves it, with its transaction, in the sale's list, so
        // the flow has to tell it from a live one by this date.
        if (removido) f.base->dataHoraDeletado = BaseDtoTime::now();
        return f;
    }

    std::shared_ptr<DeliveryPedidoHelperDialogosGravados> telas = std::make_shared<DeliveryPedidoHelperDialogosGravados>();
};

// The refusals before anything is asked: each leaves the order stored, and says why.
TEST_F(DeliveryPedidoHelperTest, AnOrderThatCannotBeDeletedSaysWhyAndStaysStored) {
    struct Caso {
        const char* nome;
        std::function<std::shared_ptr<VendaStore>()> preparar;
        QString mensagem;
    };
    const Caso casos[] = {
        {"a customer's request seen by a device that does not receive the marketplace's orders",
         [this] { return disputado(); },
         "O cliente enviou um pedido de cancelamento.: É necessário aceitar ou rejeitar no dispositivo que recebe os pedidos do "
         "iFood."},
        {"no internet",
         [this] {
             // Set inside the preparation because the loop switches the connection back on before
             // calling it.
             internet = false;
             return pedido(EnumDeliveryPedidoStatus::aberto);
         },
         "erro: Sem comunicação com a internet."},
        {"a payment of a closed cash register",
         [this] {
             // The sale is saved while the register is open. The update then has no WHERE and
             // closes every register row, and the sale is read again afterwards.
             VendaDto v = venda(EnumTipoVenda::delivery, 37.5, {pagamento(EnumFormaPagamento::dinheiro, 37.5)});
             vendas->saveOrUpdate(v);
             db()->execute("UPDATE fechamento_caixa SET data_fechamento = ?", {QStringLiteral("2026-12-31T23:59:00.000")});
             return VendaStoreFactory::fromDto(vendas->getById(v.base->id));
         },
         "erro: Não é possível excluir uma negociação já incluída em um fechamento de caixa."},
        // The document was removed before it was ever sent: as at the counter, the deletion has
        // nothing it could cancel and must not leave the sale's document behind.
        {"a fiscal document removed before it was sent",
         [this] {
             VendaDto v = venda(EnumTipoVenda::delivery, 37.5);
             db()->execute("INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, data_hora_deletado, modelo, "
                           "is_ambiente_producao, chave_acesso, serie, numero, data_hora_emissao, cnf, valor_total, situacao, "
                           "id_dispositivo) VALUES ('nf-1', '2024-01-01T10:00:00.000', '2024-01-02T10:00:00.000', '65', 0, 'k', 1, "
                           "1, '2024-01-01T10:00:00.000', '1', 1, 0, 'd')");
             // The sale keeps pointing at a document whose row carries a removal date. The refusal
             // expected below comes about only if the flow still takes that document into account.
             v.idNotaFiscal = QStringLiteral("nf-1");
             vendas->saveOrUpdate(v);
             return VendaStoreFactory::fromDto(vendas->getById(v.base->id));
         },
         "erro: Não é possível excluir uma negociação com nota fiscal na situação \"Não enviada\" ou \"Denegada\"."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Undoes what an earlier case left behind: the missing connection, the recorded dialogs
        // and the closed registers. It has to come before `preparar`, which sets up the obstacle
        // anew.
        internet = true;
        telas->abertos.clear();
        db()->execute("UPDATE fechamento_caixa SET data_fechamento = NULL");
        const std::shared_ptr<VendaStore> p = caso.preparar();
        // A confirmation is ready to be given, so a refusal that failed to stop the flow would let
        // the deletion go on and show up in the checks below.
        telas->exclusaoConfirmada = true;
        excluir(p);
        // `value(1)` gives an empty string when fewer than two dialogs opened, so a missing
        // refusal fails the comparison with the recorded list printed, instead of an index out of
        // range.
        EXPECT_EQ(telas->abertos.value(1), caso.mensagem) << telas->abertos.join(" | ").toStdString();
        EXPECT_FALSE(excluida(*p));
        // No step label means the flow stopped before the step dialog, not halfway through it.
        EXPECT_TRUE(telas->rotulosPassos.isEmpty());
    }
}

// A marketplace order of a closed cash register: offered to be finished here when the
// marketplace no longer knows it, refused when it still does; neither deletes it.
TEST_F(DeliveryPedidoHelperTest, AMarketplaceOrderOfAClosedCashRegisterIsOfferedToBeFinishedOnceTheMarketplaceLostIt) {
    const QString recusa = QStringLiteral("Não é possível excluir uma negociação já incluída em um fechamento de caixa.");
    for (const bool conhecido : {true, false}) {
        SCOPED_TRACE(conhecido ? "known to the marketplace" : "unknown to the marketplace");
        telas->abertos.clear();
        // The previous round left the registers closed. They are opened again so that this round's
        // sale is also stored before its register closes.
        db()->execute("UPDATE fechamento_caixa SET data_fechamento = NULL");
        VendaDto v = venda(EnumTipoVenda::delivery, 37.5, {pagamento(EnumFormaPagamento::dinheiro, 37.5)});
        VendaDeliveryIFood marketplace;
        // `o-1` is the order the scripted marketplace knows and `o-perdido` one it does not; the
        // two rounds are otherwise the same.
        marketplace.id = conhecido ? QStringLiteral("o-1") : QStringLiteral("o-perdido");
        marketplace.codigo = QStringLiteral("0001");
        v.delivery->iFood = marketplace;
        vendas->saveOrUpdate(v);
        db()->execute("UPDATE fechamento_caixa SET data_fechamento = ?", {QStringLiteral("2026-12-31T23:59:00.000")});
        const std::shared_ptr<VendaStore> p = VendaStoreFactory::fromDto(vendas->getById(v.base->id));
        excluir(p);
        // The known order gives "erro: " and the refusal. The unknown one gives the same sentence
        // without the prefix, followed by " / Deseja finalizar o pedido?", because it is then the
        // message of the offer and not a failure.
        EXPECT_EQ(telas->abertos.value(1).toStdString(),
                  (conhecido ? QStringLiteral("erro: ") + recusa : recusa + QStringLiteral(" / Deseja finalizar o pedido?")).toStdString());
        EXPECT_FALSE(excluida(*p));
        EXPECT_TRUE(telas->rotulosPassos.isEmpty());
    }
}

TEST_F(DeliveryPedidoHelperTest, ACounterOrderConfirmedIsDeletedThroughItsOneStep) {
    const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::aberto);
    // The refused confirmation comes first and must leave the order intact, since the same store
    // is used again for the confirmed run.
    telas->exclusaoConfirmada = false;
    excluir(p);
    EXPECT_FALSE(excluida(*p));
    EXPECT_TRUE(telas->rotulosPassos.isEmpty());

    telas->exclusaoConfirmada = true;
    excluir(p);
    EXPECT_EQ(telas->rotulosPassos, QStringList{"Excluir pedido"});
    // An empty text means that the step reported no failure; the label alone would also be
    // recorded for a step that failed.
    EXPECT_EQ(telas->falhaPasso, QString());
    EXPECT_TRUE(excluida(*p));
}

// Only the order's live payments count: a card payment taken off the order was dealt with when
// it was removed, and offers no POS step.
TEST_F(DeliveryPedidoHelperTest, OnlyALiveCardPaymentAddsThePosStep) {
    for (const bool removido : {true, false}) {
        SCOPED_TRACE(removido ? "removed" : "live");
        // Cleared so that the labels of the first round cannot answer for the second.
        telas->rotulosPassos.clear();
        VendaDto v = venda(EnumTipoVenda::delivery, 37.5, {cartao(removido)});
        vendas->saveOrUpdate(v);
        // The order as the view holds it, the removed payment still among its records.
        const std::shared_ptr<VendaStore> p = VendaStoreFactory::fromDto(v);
        telas->exclusaoConfirmada = true;
        excluir(p);
        // With the payment removed the label must be absent, with it live present: `removido` true
        // expects false, and false expects true.
        EXPECT_EQ(telas->rotulosPassos.contains(QStringLiteral("Cancelar transação POS")), !removido)
            << telas->rotulosPassos.join(" | ").toStdString();
    }
}

TEST_F(DeliveryPedidoHelperTest, AMarketplaceOrderAsksItsReasonBeforeThePermissionAndAsksTheMarketplaceToCancel) {
    const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::aberto, QStringLiteral("o-1"));
    // The operator lacks the permission from the start, yet the first run has no reason to give
    // and ends at the reason dialog. The two recorded entries prove that no supervisor was asked
    // before a reason was chosen.
    operadorPodeCancelar = false;
    excluir(p);
    EXPECT_EQ(telas->abertos, (QStringList{"Atualizando a negociação...", "Cancelar pedido - 0001"}));

    telas->abertos.clear();
    telas->motivo = DeliveryPedidoMotivoCancelamento::valuesDeliveryPlaced().first();
    telas->supervisorAutoriza = true;
    excluir(p);
    EXPECT_EQ(telas->abertos.value(2).toStdString(),
              "Usuário sem permissão para efetuar o cancelamento. / Permissão concedida para excluir a venda Nº" +
                  (p->codigoVenda() ? QString::number(*p->codigoVenda()) : QString()).toStdString() + " com valor total de R$\u00a037,50");
    EXPECT_EQ(telas->rotulosPassos, QStringList{"Excluir pedido"});
    // The step's label is the same as for a counter order, so the call received by the marketplace
    // is what shows that a cancellation was requested.
    EXPECT_TRUE(chamadasIFood().contains(QStringLiteral("requestCancellation"))) << chamadasIFood().join(",").toStdString();
    EXPECT_TRUE(telas->abertos.contains(
        "Cancelamento aceito: A solicitação de cancelamento do pedido 0001 foi enviada com sucesso. O status do pedido será "
        "atualizado em breve."));
    // The order stays until the marketplace's event.
    EXPECT_FALSE(excluida(*p));
}

TEST_F(DeliveryPedidoHelperTest, RejectingNeedsAReasonAndWithdrawsTheRequestOnceAnswered) {
    const std::shared_ptr<VendaStore> p = disputado();
    // Spaces alone count as no reason, although the dialog itself was confirmed.
    telas->observacaoDigitada = QStringLiteral("   ");
    DeliveryPedidoHelper sem = helper(p);
    ScreenTest::await(sem.rejectDisputeIFood());
    // Compares just the title, the part before the first colon, at index 1 because the reason
    // dialog was recorded before it.
    EXPECT_EQ(telas->abertos.value(1).section(':', 0, 0), "O motivo da rejeição é obrigatório");
    // Without a reason nothing is answered, so the customer's request must still be open in
    // storage.
    EXPECT_TRUE(vendas->getById(p->base().id)->delivery->iFood->consumidorSolicitouCancelamento);

    // The marketplace fails the answer: the request is withdrawn here all the same.
    telas->abertos.clear();
    telas->observacaoDigitada = QStringLiteral("  Pedido já saiu  ");
    // A second helper, because the reason is kept in the helper; this one starts with none from
    // the blank attempt.
    DeliveryPedidoHelper com = helper(p);
    ScreenTest::await(com.rejectDisputeIFood());
    // The reason is kept trimmed: "  Pedido já saiu  " becomes "Pedido já saiu".
    EXPECT_EQ(com.motivo(), QStringLiteral("Pedido já saiu"));
    EXPECT_FALSE(vendas->getById(p->base().id)->delivery->iFood->consumidorSolicitouCancelamento);
}

TEST_F(DeliveryPedidoHelperTest, AcceptingARequestAlreadyAnsweredCallsNothing) {
    const std::shared_ptr<VendaStore> p = disputado();
    // Set on the store that the helper receives and not saved by the test, so the flow has to look
    // at the order in hand.
    p->delivery()->iFood()->setSolicitacaoCancelamentoRespondida(true);
    // Counted beforehand and compared afterwards, so requests made during the preparation do not
    // matter.
    const qsizetype antes = iFood.ifood.requestsTo().size();
    DeliveryPedidoHelper h = helper(p);
    ScreenTest::await(h.acceptDisputeIFood());
    // The whole list is compared: the notice is the one dialog, with no permission asked and no
    // waiting overlay opened.
    EXPECT_EQ(telas->abertos, QStringList{"A solicitação de cancelamento já foi respondida: Aguarde. A solicitação de "
                                          "cancelamento do pedido 0001 já foi respondida."});
    EXPECT_EQ(iFood.ifood.requestsTo().size(), antes);
}

TEST_F(DeliveryPedidoHelperTest, TransmittingIsRefusedWhileEmissionIsOffWhateverTheAnswer) {
    const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::finalizado);
    DeliveryPedidoHelper h = helper(p);
    ScreenTest::await(h.onTransmitirNotaFiscalTap());
    // The question has an empty title, hence the leading ": ", and its confirm button's text
    // follows " / ". No answer is set for it in this test, and the refusal follows all the same.
    EXPECT_EQ(telas->abertos, (QStringList{": Transmitir nota fiscal? / Transmitir", "erro: Emissão de nota fiscal está desabilitada."}));
}

TEST_F(DeliveryPedidoHelperTest, FinishingHereSetsTheOrderFinished) {
    // The payment of 37.5 covers the sale's 37.5. Together with the advance charging and the
    // finalisation date set below, it makes an order with nothing left to collect.
    VendaDto paga = venda(EnumTipoVenda::delivery, 37.5, {pagamento(EnumFormaPagamento::dinheiro, 37.5)});
    paga.delivery->status = EnumDeliveryPedidoStatus::entregue;
    paga.delivery->pagamento->momentoCobranca = EnumDeliveryMomentoCobranca::cobrancaAntecipada;
    paga.dataHoraFinalizada = BaseDtoTime::now();
    vendas->saveOrUpdate(paga);
    const std::shared_ptr<VendaStore> p = VendaStoreFactory::fromDto(vendas->getById(paga.base->id));
    // Makes the recorder run the finishing callback, as pressing "FINALIZAR" would; the offer's
    // text alone would leave the order as it was.
    telas->finalizarNaOferta = true;
    DeliveryPedidoHelper h = helper(p);
    ScreenTest::await(h.forcarFinalizacao(QStringLiteral("Pedido não encontrado no iFood.")));
    EXPECT_EQ(telas->abertos, QStringList{"Pedido não encontrado no iFood. / Deseja finalizar o pedido?"});
    // An order paid ahead of time is finished at once.
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::finalizado);
}

// Editing checks the order against the cloud first and opens the counter only on what passed;
// every refusal is shown and opens nothing.
TEST_F(DeliveryPedidoHelperTest, EditingChecksTheOrderAgainstTheCloudThenOpensItAtTheCounter) {
    struct Caso {
        const char* nome;
        std::function<std::shared_ptr<VendaStore>()> preparar;
        QString erro;
    };
    // An empty `erro` marks the case that must pass and open the counter. The last case replaces
    // the service and the controller, and the loop does not put them back, so a case added after
    // it would meet that cloud too.
    const Caso casos[] = {
        {"a counter order", [this] { return pedido(EnumDeliveryPedidoStatus::aberto); }, QString()},
        {"an order deleted meanwhile",
         [this] {
             const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::aberto);
             // Changes the row behind the store's back: `p` still holds a live order, and the flow
             // finds out only by reading storage again.
             db()->execute("UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00.000' WHERE id_venda = ?", {p->base().id});
             return p;
         },
         "erro: Pedido não encontrado"},
        {"an order another device paid",
         [this] {
             const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::aberto);
             auto nuvem = std::make_shared<CloudRoteirizada>();
             // The cloud reports the local sale as outdated and offers a copy that differs in its
             // finalisation date, which the local one lacks; the date is what makes it paid.
             nuvem->atual = false;
             nuvem->copia = p->toDto();
             nuvem->copia->dataHoraFinalizada = BaseDtoTime::now();
             deliveryService = std::make_shared<DeliveryService>([] { return true; }, nuvem);
             // Made again after the service was replaced. The loop builds the helper after
             // `preparar`, so the helper receives this controller.
             controller = novoController(vendas);
             return p;
         },
         "erro: A venda já foi paga por outro dispositivo."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        telas->abertos.clear();
        // Two recorders are in play: `telas` holds the helper's own dialogs, while `dialogos`,
        // from the fixture, records the opening of the counter.
        dialogos->abertos.clear();
        const std::shared_ptr<VendaStore> p = caso.preparar();
        DeliveryPedidoHelper h = helper(p);
        ScreenTest::await(h.onEditarTap());
        QStringList esperados{QStringLiteral("Atualizando a negociação...")};
        if (!caso.erro.isEmpty()) esperados << caso.erro;
        EXPECT_EQ(telas->abertos, esperados) << telas->abertos.join(" | ").toStdString();
        // A passed check opens the counter once, with this order's id after "PDV "; a refusal must
        // leave the list empty, so showing the error is not enough.
        EXPECT_EQ(dialogos->abertos, caso.erro.isEmpty() ? QStringList{QStringLiteral("PDV ") + p->base().id} : QStringList());
    }
}

}  // namespace delivery_pedido_helper_test
