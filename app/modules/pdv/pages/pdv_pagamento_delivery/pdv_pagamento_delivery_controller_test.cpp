/*
 * Runs the delivery payment rules against a real counter controller, a delivery board and a test
 * database, with the dialogs replaced by a recorder that gives scripted answers. The first fixture
 * opens pages over a delivery sale and changes the sale's stores directly between steps, which
 * works because the rules read the sale afresh on each call. Several tests build the counter
 * without the sale service, so that confirming stops at a refused save and the state left by the
 * earlier steps can be inspected. The second fixture has a working sale service and follows an
 * order charged at the door through saving, the board and the driver app.
 */
#include <gtest/gtest.h>

#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/modules/pdv/pages/pdv_pagamento_delivery/pdv_pagamento_delivery_controller.h"
#include "app/modules/pdv/testdata/pdv_controller_banco_fixture.h"
#include "app/modules/pdv/testdata/pdv_finalizacao_fixture.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/modules/pdv/testdata/pdv_dialogos_sem_respostas.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "testing/flow_testing.h"
#include "testing/venda_de_teste.h"

namespace pdv_pagamento_delivery_controller_test {

// The questions of the delivery page and the counter pages it reaches, as a test answers them.
class TelasDelivery : public PdvDialogosSemRespostas {
public:
    // What was asked, in order; an empty list proves that no question appeared.
    QStringList pedidos;
    // Answers still to be given, taken from the front. Tests assign the whole list, so leftovers
    // from an earlier step do not carry over.
    QList<bool> confirmacoes;
    QStringList rotas;

    QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString cancelar, QString botao) override {
        // Recorded as title, message, then cancel and confirm labels, so the change-of-kind
        // question, which has no title and no cancel label, reads " | message | /CONFIRMAR".
        pedidos << QString("%1 | %2 | %3/%4").arg(titulo, mensagem, cancelar, botao);
        // With no scripted answer left the reply is false, as if the operator had cancelled.
        co_return !confirmacoes.isEmpty() && confirmacoes.takeFirst();
    }
    // The driver picker leaves its mark among the questions and picks João, who need not exist in
    // the database.
    QCoro::Task<std::optional<EntregadorConfigDto>> buscarEntregador(std::optional<bool>) override {
        pedidos << QStringLiteral("buscar entregador");
        EntregadorConfigDto joao;
        joao.nome = QStringLiteral("João");
        co_return joao;
    }
    // Navigation is only noted, so a test can tell whether confirming reached its last steps.
    void voltarPara(QString rota) override { rotas << rota; }
};

// The page's own sources, read from the database as the counter's module reads them.
QList<TaxaDeliveryDto> taxasDoBanco() { return TaxaDeliveryRepositoryLocal::getAtivas(*SQFLiteHelper().getDb()); }
// Reads the table at the moment of the call, so a driver inserted after the page was built still
// counts.
bool entregadorNoBanco() { return EntregadorRepositoryLocal::possuiEntregadorCadastrado(*SQFLiteHelper().getDb()); }

// The page's rules over a delivery sale at the counter, its fees read from the database.
class PdvPagamentoDeliveryControllerTest : public PdvControllerBancoTest {
protected:
    void SetUp() override {
        PdvControllerBancoTest::SetUp();
        controller = std::make_unique<PdvController>(servicos(telas), adicionais());
        // Leaves a delivery sale with its delivery block on the counter; the helpers below
        // dereference both without checking.
        controller->load(EnumTipoVenda::delivery);
    }

    // Adds fees numbered from 1: t1 is "Bairro 1" at 4.5, t2 is "Bairro 2" at 9. The ids repeat
    // between calls, so a test that calls this in a loop empties the table first.
    void taxas(int quantas) {
        for (int i = 1; i <= quantas; ++i)
            VendaBancoFixture::inserir(*db(), "taxa_delivery",
                                       {{"id_taxa_delivery", QString("t%1").arg(i)}, {"nome", QString("Bairro %1").arg(i)},
                                        {"valor", 4.5 * i}});
    }
    // One row is enough to make entregadorNoBanco answer true.
    void entregadorCadastrado() {
        VendaBancoFixture::inserir(*db(), "entregador", {{"id_entregador", "e1"}, {"nome", "Ana"}});
    }

    // The page opened now, on the counter's current sale, its fees asked for as the page does.
    std::unique_ptr<PdvPagamentoDeliveryController> abrir() {
        // Once the fees are read this page keeps them. Rows added or deleted later are not seen by
        // it, so a test that changes the table opens another page.
        auto regras = semTaxas(board);
        ScreenTest::await(regras->carregarTaxas());
        return regras;
    }
    // The page before it asked for the fees, with the board or without it.
    std::unique_ptr<PdvPagamentoDeliveryController> semTaxas(std::shared_ptr<DeliveryController> quadro) {
        // The parts are filled by position, so the order here must follow the fields of Partes.
        return std::make_unique<PdvPagamentoDeliveryController>(
            PdvPagamentoDeliveryController::Partes{controller.get(), std::move(quadro), telas, adicionais().vendaService,
                                                   taxasDoBanco, entregadorNoBanco});
    }

    // Looked up on each use because load and limparOperacao put another sale on the counter; a
    // stored reference would point at the old one.
    VendaStore& venda() { return *controller->venda(); }
    VendaDeliveryStore& delivery() { return *controller->venda()->delivery(); }
    // Writes the state straight into the stores, without the page's rules, so no question is asked
    // and no status is moved on the way. An empty driver record is enough, as the rules only test
    // whether a driver is there.
    void naEntregaComTaxaEEntregador(EnumDeliveryPedidoStatus status) {
        delivery().setTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco);
        delivery().setStatus(status);
        delivery().setTaxaEntrega(std::make_shared<VendaDeliveryTaxaEntregaStore>("Centro", 5));
        venda().setEntregador(EntregadorConfigFactory::fromDto(EntregadorConfigDto{}));
    }
    // Only the name varies, since podeFinalizar looks at nothing else in the customer.
    void cliente(const QString& nome) {
        venda().setCliente(std::make_shared<VendaClienteStore>("c1", "", "", "", nome, "", nullptr, "11 99999-0000", ""));
    }

    // Turns the check into text so that a test can compare refusals in one line: the message of
    // the exception, or "(pode)" when the order passes. Other exception types still fail the test.
    std::string recusa(const PdvPagamentoDeliveryController& regras) {
        try {
            regras.podeFinalizar();
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(pode)";
    }

    // Shared by the counter and the pages, so questions from either end up in the same list. Built
    // with the fixture, before SetUp hands it to the counter.
    std::shared_ptr<TelasDelivery> telas = std::make_shared<TelasDelivery>();
    std::shared_ptr<DeliveryController> board = std::make_shared<DeliveryController>(DeliveryControllerFixture::servicos(adicionais().vendaService));
};

// Covers none, one and several fees. With none, an order ready for pick-up turns ready to deliver
// and gets no fee; with one, "Bairro 1" is taken and emPreparo stays; with two, no fee is chosen
// and aberto stays.
TEST_F(PdvPagamentoDeliveryControllerTest, DeliveringToTheAddressTakesTheOnlyFeeAndMakesAPickupReadyToDeliver) {
    struct Caso {
        int taxas;
        EnumDeliveryPedidoStatus status;
        // Expected fee name; empty means that the order has no fee.
        const char* taxa;
        EnumDeliveryPedidoStatus statusDepois;
    };
    for (const Caso& caso : QList<Caso>{{0, EnumDeliveryPedidoStatus::prontoParaRetirar, "", EnumDeliveryPedidoStatus::prontoParaEntregar},
                                        {1, EnumDeliveryPedidoStatus::emPreparo, "Bairro 1", EnumDeliveryPedidoStatus::emPreparo},
                                        {2, EnumDeliveryPedidoStatus::aberto, "", EnumDeliveryPedidoStatus::aberto}}) {
        SCOPED_TRACE(caso.taxas);
        db()->execute("DELETE FROM taxa_delivery");
        taxas(caso.taxas);
        // A fresh sale for each case, otherwise the fee taken in the second would still be there
        // in the third.
        controller->limparOperacao();
        delivery().setStatus(caso.status);
        auto regras = abrir();
        EXPECT_EQ(regras->quantidadeTaxas(), caso.taxas);
        ScreenTest::await(regras->selecionarTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco));
        EXPECT_EQ(delivery().tipoEntrega(), EnumDeliveryTipoEntrega::entregaNoEndereco);
        EXPECT_EQ(delivery().status(), caso.statusDepois);
        EXPECT_EQ(delivery().taxaEntrega() ? delivery().taxaEntrega()->nome().toStdString() : "", caso.taxa);
        // Choosing the address removes nothing, so it never has a reason to ask.
        EXPECT_TRUE(telas->pedidos.isEmpty());
    }
}

// With the board open the fees come through it, which keeps them; a choice made before they
// arrived waits for them. Without the board the page reads them itself as it opens.
TEST_F(PdvPagamentoDeliveryControllerTest, TheFeesComeThroughTheBoardWhileItIsOpen) {
    taxas(1);
    // The same single fee is read along both routes: through the board, then by the page's own
    // function.
    for (bool comQuadro : {true, false}) {
        SCOPED_TRACE(comQuadro);
        controller->limparOperacao();
        auto quadro = comQuadro ? std::make_shared<DeliveryController>(DeliveryControllerFixture::servicos(adicionais().vendaService))
                                : nullptr;
        auto regras = semTaxas(quadro);
        // Nothing has been awaited yet. With a board the list is still empty, while without one
        // the constructor has already read the fee.
        EXPECT_EQ(regras->quantidadeTaxas(), comQuadro ? 0 : 1);
        // The choice itself waits for the fees; if it counted them first, the board case would see
        // 0 and take none.
        ScreenTest::await(regras->selecionarTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco));
        ASSERT_TRUE(delivery().taxaEntrega()) << "the only fee is taken even before the page had read it";
        EXPECT_EQ(delivery().taxaEntrega()->nome(), "Bairro 1");
        if (quadro) EXPECT_EQ(quadro->taxasDelivery().size(), 1) << "the board holds what the page asked for";
    }
}

TEST_F(PdvPagamentoDeliveryControllerTest, LeavingTheAddressAsksBeforeDroppingFeeAndDriverAndMovesTheStatusOnlyWithTheKind) {
    const QString semCupom = " | Ao fazer isso o sistema irá remover a taxa de entrega e o entregador vinculado. | /CONFIRMAR";
    // Without fee or driver the kind changes at once, and a ready order becomes ready for pick-up.
    delivery().setTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco);
    delivery().setStatus(EnumDeliveryPedidoStatus::prontoParaEntregar);
    // One page serves all three steps below, as the rules look at the sale's current state on each
    // choice.
    auto regras = abrir();
    ScreenTest::await(regras->selecionarTipoEntrega(EnumDeliveryTipoEntrega::retiradaNoLocal));
    EXPECT_EQ(delivery().tipoEntrega(), EnumDeliveryTipoEntrega::retiradaNoLocal);
    EXPECT_EQ(delivery().status(), EnumDeliveryPedidoStatus::prontoParaRetirar);
    EXPECT_TRUE(telas->pedidos.isEmpty());

    // Cancelling the question leaves the kind and the status as they were.
    naEntregaComTaxaEEntregador(EnumDeliveryPedidoStatus::saiuParaEntrega);
    // The operator cancels.
    telas->confirmacoes = {false};
    ScreenTest::await(regras->selecionarTipoEntrega(EnumDeliveryTipoEntrega::consumirNoLocal));
    EXPECT_EQ(telas->pedidos, QStringList{semCupom});
    EXPECT_EQ(delivery().tipoEntrega(), EnumDeliveryTipoEntrega::entregaNoEndereco);
    EXPECT_EQ(delivery().status(), EnumDeliveryPedidoStatus::saiuParaEntrega);
    // Neither may go before the answer is known, so a cancelled question must leave both in place.
    EXPECT_TRUE(delivery().taxaEntrega() && venda().entregador());

    // Confirming takes fee and driver away together with the change of kind and status.
    telas->confirmacoes = {true};
    ScreenTest::await(regras->selecionarTipoEntrega(EnumDeliveryTipoEntrega::consumirNoLocal));
    EXPECT_EQ(delivery().tipoEntrega(), EnumDeliveryTipoEntrega::consumirNoLocal);
    // The order was out for delivery; eaten in, it goes back to waiting at the counter.
    EXPECT_EQ(delivery().status(), EnumDeliveryPedidoStatus::prontoParaRetirar);
    EXPECT_FALSE(delivery().taxaEntrega());
    EXPECT_FALSE(venda().entregador());
}

// Sets a coupon, a 10 percent discount and an applied value of 5, then leaves the address. The
// question must use the wording that mentions the coupon, and both amounts must end at 0.
TEST_F(PdvPagamentoDeliveryControllerTest, AFreeDeliveryCouponIsNamedInTheQuestionAndItsDiscountDropsWithTheDelivery) {
    naEntregaComTaxaEEntregador(EnumDeliveryPedidoStatus::aberto);
    delivery().idConfigCupomDesconto = "cupom";
    delivery().tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
    delivery().valorDescontoAplicadoCupom = 5;
    venda().setDescontoPercentual(10);
    telas->confirmacoes = {true};
    auto regras = abrir();
    ScreenTest::await(regras->selecionarTipoEntrega(EnumDeliveryTipoEntrega::retiradaNoLocal));
    EXPECT_EQ(telas->pedidos,
              QStringList{" | Ao fazer isso o sistema irá remover a taxa de entrega, o entregador vinculado e o cupom. | /CONFIRMAR"});
    EXPECT_EQ(venda().descontoPercentual(), 0);
    EXPECT_EQ(delivery().valorDescontoAplicadoCupom, 0);
    // Only orders ready to deliver or already out change status with the kind, so an open one
    // stays open.
    EXPECT_EQ(delivery().status(), EnumDeliveryPedidoStatus::aberto);
}

// Each step supplies just what the last refusal asked for, which pins the order of the checks as
// well as their messages.
TEST_F(PdvPagamentoDeliveryControllerTest, ConfirmingNeedsKindCustomerMomentMethodAndAFeeAmongSeveral) {
    // Two fees are needed to reach the last refusal; with one, a missing fee would pass.
    taxas(2);
    auto regras = abrir();
    EXPECT_EQ(recusa(*regras), "Informe o tipo de entrega.");
    delivery().setTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco);
    EXPECT_EQ(recusa(*regras), "Informe o cliente.");
    // A name made of spaces counts as no name, because it is trimmed before the test.
    cliente("   ");
    EXPECT_EQ(recusa(*regras), "Informe o cliente.");
    cliente("Maria");
    EXPECT_EQ(recusa(*regras), "Informe o momento da cobrança.");
    regras->pagamentoEntrega().setMomentoCobranca(EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
    EXPECT_EQ(recusa(*regras), "Informe o método de pagamento na Entrega.");
    regras->pagamentoEntrega().setFormaPagamentoEntrega(EnumDeliveryFormaPagamentoEntrega::pix);
    EXPECT_EQ(recusa(*regras), "Informe a taxa de entrega");
    delivery().setTaxaEntrega(std::make_shared<VendaDeliveryTaxaEntregaStore>("Bairro 1", 4.5));
    EXPECT_EQ(recusa(*regras), "(pode)");

    // A pick-up charged at pick-up needs neither a method nor a fee.
    delivery().setTaxaEntrega(nullptr);
    // Method and fee are both cleared, so the order passes because of its kind and not because of
    // data left from the steps above.
    regras->pagamentoEntrega().setFormaPagamentoEntrega(std::nullopt);
    delivery().setTipoEntrega(EnumDeliveryTipoEntrega::retiradaNoLocal);
    EXPECT_EQ(recusa(*regras), "(pode)");
    // With a single fee configured none is required.
    db()->execute("DELETE FROM taxa_delivery WHERE id_taxa_delivery = 't2'");
    delivery().setTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco);
    // Charged in advance, the order needs no method at the door, which leaves the fee as the one
    // thing tested here.
    regras->pagamentoEntrega().setMomentoCobranca(EnumDeliveryMomentoCobranca::cobrancaAntecipada);
    // Needs a newly opened page: the one in regras still counts two fees and would refuse.
    EXPECT_EQ(recusa(*abrir()), "(pode)");
}

TEST_F(PdvPagamentoDeliveryControllerTest, TheDoorDataAreKeptForTheMethodChosenAlsoWhenSavingThenFails) {
    // Without the sale service the save is refused after the door data were stored.
    controller = std::make_unique<PdvController>(servicos(telas));
    // The typed change and brand, followed by what the order should hold after confirming.
    struct Caso {
        EnumDeliveryFormaPagamentoEntrega forma;
        const char* troco;
        const char* bandeira;
        double trocoGuardado;
        const char* bandeiraGuardada;
    };
    // Cash keeps the change and drops the brand: "1.250,50" becomes 1250.5 and a blank becomes 0.
    // Card keeps the brand and drops "9,00". PIX keeps neither, though both were typed.
    for (const Caso& caso : QList<Caso>{{EnumDeliveryFormaPagamentoEntrega::dinheiro, "", "Elo", 0, ""},
                                        {EnumDeliveryFormaPagamentoEntrega::dinheiro, "1.250,50", "", 1250.5, ""},
                                        {EnumDeliveryFormaPagamentoEntrega::cartao, "9,00", "", 0, ""},
                                        {EnumDeliveryFormaPagamentoEntrega::cartao, "", "Elo", 0, "Elo"},
                                        {EnumDeliveryFormaPagamentoEntrega::pix, "9,00", "Elo", 0, ""}}) {
        SCOPED_TRACE(caso.troco);
        // Puts a new sale on the counter, so the 1250.5 of one case cannot show up in the next.
        controller->load(EnumTipoVenda::delivery);
        cliente("Maria");
        auto regras = abrir();
        delivery().setTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco);
        regras->pagamentoEntrega().setMomentoCobranca(EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
        regras->pagamentoEntrega().setFormaPagamentoEntrega(caso.forma);
        // A form that does not validate stops before anything is stored.
        ScreenTest::await(regras->confirmar([] { return false; }, "7,00", "Visa"));
        // Still 0 and not 7: the callback's false ends confirming before the door data are
        // written.
        EXPECT_EQ(regras->pagamentoEntrega().troco(), 0);
        EXPECT_EQ(regras->pagamentoEntrega().bandeiraCartao(), "");
        // The save is refused; what was stored before stays.
        std::string erro;
        try {
            ScreenTest::await(regras->confirmar([] { return true; }, caso.troco, caso.bandeira));
        } catch (const AppException& e) {
            erro = e.message().toStdString();
        }
        // Naming the message proves that the order got past the checks and failed at the save, not
        // earlier.
        EXPECT_EQ(erro, "Não foi possível salvar a venda.");
        EXPECT_EQ(regras->pagamentoEntrega().troco(), caso.trocoGuardado);
        EXPECT_EQ(regras->pagamentoEntrega().bandeiraCartao().toStdString(), caso.bandeiraGuardada);
        // The return to the delivery list comes after the save, so a refused save must not
        // navigate.
        EXPECT_TRUE(telas->rotas.isEmpty());
    }
}

// A change-for amount typed while the order was paid in cash at the door, and a card brand typed
// while it was paid by card there, are kept only while they still apply: the page's hidden fields
// still hold them once the method, kind or moment changed.
TEST_F(PdvPagamentoDeliveryControllerTest, DoorDataLeftFromAnEarlierMethodAreDroppedWhenTheyNoLongerApply) {
    // Without the sale service the save is refused after the door data were stored; an order
    // charged in advance goes to the payment page instead.
    PdvController::Servicos s = servicos(telas);
    // A payment page that returns at once, so the cases charged in advance end without an
    // exception.
    s.abrirPaginaPagamento = []() -> QCoro::Task<std::optional<QVariant>> { co_return QVariant(false); };
    controller = std::make_unique<PdvController>(s);
    using T = EnumDeliveryTipoEntrega;
    using M = EnumDeliveryMomentoCobranca;
    using F = EnumDeliveryFormaPagamentoEntrega;
    struct Caso {
        const char* nome;
        T tipo;
        M momento;
        F forma;
        double trocoGuardado;
        const char* bandeiraGuardada;
    };
    // Of the eight combinations, two keep something: cash at the door keeps 60 and card at the
    // door keeps "Visa". The rest have the method but not the address or the moment, or use PIX,
    // and must end with 0 and an empty brand.
    for (const Caso& caso : QList<Caso>{
             {"cash at the door", T::entregaNoEndereco, M::cobrancaNaEntrega, F::dinheiro, 60, ""},
             {"card at the door", T::entregaNoEndereco, M::cobrancaNaEntrega, F::cartao, 0, "Visa"},
             {"PIX at the door", T::entregaNoEndereco, M::cobrancaNaEntrega, F::pix, 0, ""},
             {"card, charged in advance", T::entregaNoEndereco, M::cobrancaAntecipada, F::cartao, 0, ""},
             {"cash, charged in advance", T::entregaNoEndereco, M::cobrancaAntecipada, F::dinheiro, 0, ""},
             {"card, picked up", T::retiradaNoLocal, M::cobrancaNaEntrega, F::cartao, 0, ""},
             {"cash, picked up", T::retiradaNoLocal, M::cobrancaNaEntrega, F::dinheiro, 0, ""},
             {"cash, eaten in", T::consumirNoLocal, M::cobrancaNaEntrega, F::dinheiro, 0, ""}}) {
        SCOPED_TRACE(caso.nome);
        controller->load(EnumTipoVenda::delivery);
        cliente("Maria");
        auto regras = abrir();
        // Stored beforehand as well as passed as typed text, so a 0 or an empty brand shows that
        // confirming actively cleared the old value.
        regras->pagamentoEntrega().setTroco(60);
        regras->pagamentoEntrega().setBandeiraCartao("Visa");
        delivery().setTipoEntrega(caso.tipo);
        regras->pagamentoEntrega().setMomentoCobranca(caso.momento);
        regras->pagamentoEntrega().setFormaPagamentoEntrega(caso.forma);
        // The two routes end differently: in advance, confirming returns after the payment page;
        // at the door, it throws when the save is refused. The door data are written before the
        // routes part, so the same expectations serve both.
        if (caso.momento == M::cobrancaAntecipada)
            ScreenTest::await(regras->confirmar([] { return true; }, "60,00", "Visa"));
        else
            EXPECT_THROW(ScreenTest::await(regras->confirmar([] { return true; }, "60,00", "Visa")), AppException);
        EXPECT_EQ(regras->pagamentoEntrega().troco(), caso.trocoGuardado);
        EXPECT_EQ(regras->pagamentoEntrega().bandeiraCartao().toStdString(), caso.bandeiraGuardada);
    }
}

TEST_F(PdvPagamentoDeliveryControllerTest, ChargingInAdvanceOpensThePaymentPageAndLeavesTheOrderToIt) {
    // Counts how often the stubbed payment page opens; it must be exactly once.
    int paginasAbertas = 0;
    PdvController::Servicos s = servicos(telas);
    s.abrirPaginaPagamento = [&paginasAbertas]() -> QCoro::Task<std::optional<QVariant>> {
        ++paginasAbertas;
        co_return QVariant(true);
    };
    controller = std::make_unique<PdvController>(s, adicionais());
    controller->load(EnumTipoVenda::delivery);
    cliente("Maria");
    auto regras = abrir();
    // A pick-up charged in advance needs neither a fee nor a method, so just the customer and the
    // moment have to be filled in.
    delivery().setTipoEntrega(EnumDeliveryTipoEntrega::retiradaNoLocal);
    regras->pagamentoEntrega().setMomentoCobranca(EnumDeliveryMomentoCobranca::cobrancaAntecipada);
    ScreenTest::await(regras->confirmar([] { return true; }, "", ""));
    EXPECT_EQ(paginasAbertas, 1);
    // No navigation and an empty board show that confirming returned after the payment page,
    // without going on to the steps for charging at the door.
    EXPECT_TRUE(telas->rotas.isEmpty());
    EXPECT_TRUE(board->pedidos().isEmpty());
}

TEST_F(PdvPagamentoDeliveryControllerTest, AnOrderOutForDeliveryWithoutDriverOffersToChooseOneWhenSomeoneIsRegistered) {
    const QString pergunta = "Nenhum entregador foi selecionado | Deseja selecionar um entregador? | CONTINUAR/SELECIONAR ENTREGADOR";
    // Without the sale service the run ends at the save, after the driver question this test is
    // about.
    controller = std::make_unique<PdvController>(servicos(telas));
    // The case without a driver has to come first, as the inserted row stays for the rest of the
    // test.
    for (bool cadastrado : {false, true}) {
        SCOPED_TRACE(cadastrado);
        if (cadastrado) entregadorCadastrado();
        controller->load(EnumTipoVenda::delivery);
        cliente("Maria");
        // The question depends on this status together with a missing driver; in other statuses
        // confirming goes straight on.
        delivery().setStatus(EnumDeliveryPedidoStatus::saiuParaEntrega);
        delivery().setTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco);
        auto regras = abrir();
        regras->pagamentoEntrega().setMomentoCobranca(EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
        regras->pagamentoEntrega().setFormaPagamentoEntrega(EnumDeliveryFormaPagamentoEntrega::pix);
        telas->pedidos.clear();
        // True presses the button that selects a driver. In the first round nobody is registered,
        // so the answer stays unused.
        telas->confirmacoes = {true};
        try {
            ScreenTest::await(regras->confirmar([] { return true; }, "", ""));
        } catch (const AppException&) {
            // Without the sale service the save after the question is refused.
        }
        // The question must come before the picker, and neither may appear while no driver is
        // registered.
        EXPECT_EQ(telas->pedidos, (cadastrado ? QStringList{pergunta, "buscar entregador"} : QStringList{}));
        EXPECT_EQ(venda().entregador() ? venda().entregador()->nome() : QString(), cadastrado ? "João" : "");
        // The board receives the order just before the picker opens, so it holds it although the
        // save was refused afterwards.
        EXPECT_EQ(board->pedidos().size(), cadastrado ? 1 : 0);
    }
}

// Charging at the door end to end: the order saved without being finished, put on the board,
// the last-sale banner cleared and the operator back on the delivery list.
class PdvPagamentoDeliveryNaPortaTest : public pdv_finalizacao_fixture::PdvControllerFinalizacaoTest {
protected:
    // Maria's order of a pizza, delivered to her address and charged at the door.
    void pedidoNaPorta() {
        controller->load(EnumTipoVenda::delivery);
        // One line of one pizza at 42, enough for an order that can really be saved.
        controller->venda()->setItens({linhaDeVenda(Uuid::v1(), "p1", "Pizza", 1, 42)});
        auto endereco = std::make_shared<EnderecoStore>();
        endereco->setLogradouro("Rua das Flores");
        endereco->setNumero("10");
        auto cidade = std::make_shared<CidadeStore>();
        cidade->base = BaseDtoFields{"cid-sp", {}, {}, {}};
        cidade->descricao = "São Paulo";
        cidade->estado = "SP";
        endereco->setCidade(cidade);
        controller->venda()->setCliente(
            std::make_shared<VendaClienteStore>(QString(), "", "", "", "Maria", QString(), endereco, "11 99999-0000", ""));
    }
    // The page shares its sale service with the board and with the assertions, so an order saved
    // through it can be read back by id. Its fees are not read yet; the first choice of a kind
    // waits for them.
    PdvPagamentoDeliveryController regras() {
        return PdvPagamentoDeliveryController({controller.get(), board, telas, vendas, taxasDoBanco, entregadorNoBanco});
    }

    std::shared_ptr<TelasDelivery> telas = std::make_shared<TelasDelivery>();
    std::shared_ptr<DeliveryController> board = std::make_shared<DeliveryController>(DeliveryControllerFixture::servicos(vendas));
};

TEST_F(PdvPagamentoDeliveryNaPortaTest, TheOrderIsSavedUnfinishedWithItsChangeAndGoesOnTheBoard) {
    pedidoNaPorta();
    PdvPagamentoDeliveryController pagina = regras();
    ScreenTest::await(pagina.selecionarTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco));
    pagina.pagamentoEntrega().setMomentoCobranca(EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
    // First by card, then the customer pays in cash: the brand field keeps its text.
    pagina.pagamentoEntrega().setBandeiraCartao("Visa");
    pagina.pagamentoEntrega().setFormaPagamentoEntrega(EnumDeliveryFormaPagamentoEntrega::dinheiro);
    // Passes "Visa" again, as the hidden brand field would, along with change for 100.
    ScreenTest::await(pagina.confirmar([] { return true; }, "100,00", "Visa"));

    ASSERT_EQ(board->pedidos().size(), 1);
    // The id comes from the board and is looked up among the saved sales, which ties the two
    // together: the order shown must be the order stored.
    const QString id = board->pedidos().first()->base().id;
    const std::optional<VendaDto> salva = vendas->getById(id);
    ASSERT_TRUE(salva && salva->delivery && salva->delivery->pagamento);
    // No finishing time: the order is saved while its payment is still due at the door.
    EXPECT_FALSE(salva->dataHoraFinalizada.isValid());
    // Read from the stored record, so "100,00" went through parsing and saving, and the old card
    // brand did not survive.
    EXPECT_EQ(salva->delivery->pagamento->troco, 100);
    EXPECT_EQ(salva->delivery->pagamento->bandeiraCartao, "");
    EXPECT_EQ(salva->delivery->tipoEntrega, EnumDeliveryTipoEntrega::entregaNoEndereco);
    // Confirming clears the last sale once the order has been handed over.
    EXPECT_FALSE(controller->ultimaVendaStore().venda());
    EXPECT_EQ(telas->rotas, QStringList{"/delivery/"});
}

// The board's hand-over to the driver app, while it waits, may outlive the counter (the operator
// left it): the order stays saved, the operator goes back to the delivery list and reads why
// the hand-over failed, and nothing touches the counter that is gone.
TEST_F(PdvPagamentoDeliveryNaPortaTest, TheHandOverToTheDriverAppMayOutliveTheCounter) {
    // While the hand-over waits, the counter closes.
    class ContadorFechado : public IDeliveryDialogos {
    public:
        // Holds a reference to the fixture's own pointer, so resetting it really destroys the
        // counter instead of dropping a copy.
        explicit ContadorFechado(std::unique_ptr<PdvController>& pdv) : pdv_(pdv) {}
        QCoro::Task<> carregando(QString, std::function<QCoro::Task<>()> trabalho) override {
            // The counter goes before the work starts, so the hand-over itself and everything
            // confirming does after it run without one.
            pdv_.reset();
            co_await trabalho();
        }

    private:
        std::unique_ptr<PdvController>& pdv_;
    };
    DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
    s.dialogos = std::make_shared<ContadorFechado>(controller);
    // Must replace the board before regras() is called, because the page keeps the board it is
    // given.
    board = std::make_shared<DeliveryController>(std::move(s));
    RovixDto rovix = RovixFactory::newDto();
    // The driver app is switched on here, and Ana below is linked and enabled for it, so that the
    // hand-over is attempted and reaches the dialog that closes the counter.
    rovix.rovixHabilitado = true;
    RovixService().saveOrUpdate(rovix);
    db()->execute("INSERT INTO entregador (id_entregador, nome, id_vinculacao, rovix_habilitado) VALUES ('e-ana', 'Ana', 'V-1', 1)");
    // Dereferenced directly, which relies on the row inserted just above.
    EntregadorConfigDto ana = *EntregadorRepositoryLocal().getById(QStringLiteral("e-ana"));

    pedidoNaPorta();
    // With a driver already set and the order not yet out for delivery, the question about a
    // missing driver stays away.
    controller->venda()->setEntregador(EntregadorConfigFactory::fromDto(ana));
    controller->venda()->delivery()->setStatus(EnumDeliveryPedidoStatus::prontoParaEntregar);
    PdvPagamentoDeliveryController pagina = regras();
    ScreenTest::await(pagina.selecionarTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco));
    pagina.pagamentoEntrega().setMomentoCobranca(EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
    pagina.pagamentoEntrega().setFormaPagamentoEntrega(EnumDeliveryFormaPagamentoEntrega::pix);
    std::string falha;
    try {
        ScreenTest::await(pagina.confirmar([] { return true; }, "", ""));
    } catch (const AppException& e) {
        falha = e.message().toStdString();
    }
    // Confirms that the closing dialog really ran; without it the expectations below would prove
    // nothing about a missing counter.
    EXPECT_FALSE(controller) << "the counter closed during the hand-over";
    // The failure is held until the operator is back on the list and then thrown again, so it must
    // still reach the caller with its own message.
    EXPECT_EQ(falha, "Aplicativo do entregador não configurado.");
    ASSERT_EQ(board->pedidos().size(), 1);
    // The order was stored before the hand-over began, so a failed one does not undo it.
    EXPECT_TRUE(vendas->getById(board->pedidos().first()->base().id));
    // Going back passes through the dialogs, which the page owns a share of, and so works with the
    // counter gone.
    EXPECT_EQ(telas->rotas, QStringList{"/delivery/"});
}

}  // namespace pdv_pagamento_delivery_controller_test
