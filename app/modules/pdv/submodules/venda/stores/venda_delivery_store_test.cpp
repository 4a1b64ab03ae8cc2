/*
 * Exercises the delivery block and its parts without a database or a real clock. Records go
 * through the factory and back to show what survives, and a manual clock makes the elapsed-time
 * labels predictable. The remaining tests work directly on the iFood, payment and fee stores,
 * checking scheduling texts, setter results and change signals.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/pdv/submodules/venda/stores/venda_delivery_store.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

// The fixed "now" of the clock-driven tests; status times are written as offsets from it.
const QDateTime kAgora(QDate(2026, 1, 2), QTime(10, 0));

// Builds an order with the id that converting back to a record requires. Only the scheduling data
// varies between callers.
VendaDeliveryIFood pedidoMarketplace(bool agendado, QDateTime inicio, QDateTime fim) {
    VendaDeliveryIFood iFood;
    iFood.id = QStringLiteral("pedido-1");
    iFood.codigo = QStringLiteral("AB12");
    // Starts as true so that the test of the customer's request can watch it being cleared.
    iFood.consumidorSolicitouCancelamento = true;
    iFood.agendado = agendado;
    iFood.dataHoraInicioAgendamento = std::move(inicio);
    iFood.dataHoraFinalAgendamento = std::move(fim);
    return iFood;
}

// Covers a missing block and a block with missing parts: the first gives no store at all, the
// second a store whose parts are null.
TEST(VendaDeliveryStoreTest, AbsentPartsStayAbsentBothWays) {
    EXPECT_EQ(VendaDeliveryStoreFactory::fromDto(std::nullopt), nullptr);

    VendaDelivery quiosque;
    quiosque.tipoEntrega = EnumDeliveryTipoEntrega::consumirNoLocal;
    const auto loja = VendaDeliveryStoreFactory::fromDto(quiosque);
    ASSERT_NE(loja, nullptr);
    EXPECT_EQ(loja->pagamento(), nullptr);
    EXPECT_EQ(loja->taxaEntrega(), nullptr);
    EXPECT_EQ(loja->iFood(), nullptr);
    // No status time was given, so the constructor took no label; absent is different from a label
    // with no text.
    EXPECT_FALSE(loja->timeDisplay());
    EXPECT_FALSE(loja->status());
    const VendaDelivery volta = loja->toDto();
    EXPECT_EQ(volta.tipoEntrega, EnumDeliveryTipoEntrega::consumirNoLocal);
    EXPECT_FALSE(volta.pagamento || volta.taxaEntrega || volta.iFood);
}

// Fills every field of the block, so that a field forgotten in fromDto or toDto has a value to
// lose. The answer to the cancellation request is the one piece of state expected not to survive.
TEST(VendaDeliveryStoreTest, AFullBlockRoundTripsAndTheCancellationAnswerStaysInMemory) {
    // Has to exist before the store is built, because the constructor reads the application's
    // clock for its label.
    ManualClock clock(kAgora);
    VendaDelivery registro;
    registro.tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
    registro.pagamento = VendaDeliveryPagamento{EnumDeliveryMomentoCobranca::cobrancaNaEntrega,
                                               EnumDeliveryFormaPagamentoEntrega::dinheiro, 0, QString()};
    registro.status = EnumDeliveryPedidoStatus::emPreparo;
    // Ten minutes before the manual clock's time, hence the "10 minutos" expected below.
    registro.statusDataHora = kAgora.addSecs(-600);
    registro.taxaEntrega = VendaDeliveryTaxaEntrega{QStringLiteral("Centro"), 7.5};
    registro.iFood = pedidoMarketplace(false, QDateTime(), QDateTime());
    registro.idPedidoAppEntregador = QStringLiteral("app-9");
    registro.statusRovix = EnumStatusEntregaRovix::aceito;
    registro.idCatalogoOnline = QStringLiteral("cat-1");
    registro.codigoCatalogoOnline = QStringLiteral("C-1");
    registro.idConfigCupomDesconto = QStringLiteral("cupom");
    registro.codigoCupom = QStringLiteral("DEZ");
    registro.descricaoCupom = QStringLiteral("Dez por cento");
    registro.isDescontoPercentualCupom = true;
    registro.tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
    registro.valorDescontoAplicadoCupom = 3.0;

    const auto loja = VendaDeliveryStoreFactory::fromDto(registro);
    EXPECT_EQ(loja->timeDisplay(), QStringLiteral("10 minutos"));
    EXPECT_TRUE(loja->statusEmPreparo());
    EXPECT_FALSE(loja->statusEmAberto());
    ASSERT_NE(loja->pagamento(), nullptr);
    EXPECT_EQ(loja->pagamento()->troco(), 0.0);
    // Set on the live iFood part only; the source record has no such answer in it.
    loja->iFood()->setSolicitacaoCancelamentoRespondida(true);

    const VendaDelivery volta = loja->toDto();
    EXPECT_EQ(volta.tipoEntrega, registro.tipoEntrega);
    EXPECT_EQ(volta.status, registro.status);
    EXPECT_EQ(volta.statusDataHora, registro.statusDataHora);
    EXPECT_EQ(volta.taxaEntrega->nome, QStringLiteral("Centro"));
    EXPECT_EQ(volta.taxaEntrega->valor, 7.5);
    EXPECT_EQ(volta.pagamento->formaPagamentoEntrega, EnumDeliveryFormaPagamentoEntrega::dinheiro);
    EXPECT_EQ(volta.iFood->codigo, QStringLiteral("AB12"));
    EXPECT_EQ(volta.idPedidoAppEntregador, QStringLiteral("app-9"));
    EXPECT_EQ(volta.statusRovix, EnumStatusEntregaRovix::aceito);
    EXPECT_EQ(volta.codigoCatalogoOnline, QStringLiteral("C-1"));
    EXPECT_EQ(volta.tipoAplicacaoCupom, EnumAplicacaoCupom::entregaGratis);
    EXPECT_EQ(volta.valorDescontoAplicadoCupom, 3.0);
    EXPECT_EQ(volta.isDescontoPercentualCupom, true);

    // Building a second store from the converted record shows that the answer was left behind: the
    // new part starts as unanswered.
    const auto denovo = VendaDeliveryStoreFactory::fromDto(volta);
    EXPECT_FALSE(denovo->iFood()->solicitacaoCancelamentoRespondida());
}

// Compares the label taken at construction with the badge text. They differ only under a minute,
// where the badge says "Agora" and the label counts seconds.
TEST(VendaDeliveryStoreTest, ElapsedLabelsFollowTheApplicationClock) {
    ManualClock clock(kAgora);
    struct Case {
        // Seconds before the clock's time; a negative number puts the status time ahead of it.
        qint64 segundosAtras;
        const char* construcao;  // timeDisplay when built
        const char* badge;       // formatElapsed
    };
    // Only the largest unit is shown, rounded down: 90 minutes is "1 hora", and 2 days and 5 hours
    // (190800 seconds) is "2 dias". The 59 and 60 second cases sit on either side of the "Agora"
    // limit.
    const Case cases[] = {
        {30, "30 segundos", "Agora"},
        {59, "59 segundos", "Agora"},
        {60, "1 minuto", "1 minuto"},
        {90 * 60, "1 hora", "1 hora"},
        {(2 * 24 + 5) * 3600, "2 dias", "2 dias"},
        {-120, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.construcao);
        VendaDeliveryStore loja({.status = EnumDeliveryPedidoStatus::aberto,
                                 .statusDataHora = kAgora.addSecs(-c.segundosAtras)});
        EXPECT_EQ(loja.timeDisplay(), QString::fromUtf8(c.construcao));
        EXPECT_EQ(loja.formatElapsed(), QString::fromUtf8(c.badge));
    }
    // A store built with no fields has no status, and an absent status equals none of the
    // enumerators, so the status questions answer false.
    VendaDeliveryStore semHora;
    EXPECT_EQ(semHora.formatElapsed(), QString());
    EXPECT_FALSE(semHora.statusEmAberto() || semHora.statusEmFinalizado() || semHora.statusAguardandoConfirmacao());

    // The status time alone does not refresh the label: the badge's timer does.
    VendaDeliveryStore loja({.statusDataHora = kAgora.addSecs(-30)});
    // The clock moves in milliseconds. 61 seconds on top of the initial 30 make 91, which the
    // badge shows as "1 minuto" while the stored label keeps its old text.
    clock.advance(61 * 1000);
    EXPECT_EQ(loja.timeDisplay(), QStringLiteral("30 segundos"));
    EXPECT_EQ(loja.formatElapsed(), QStringLiteral("1 minuto"));
    // The elapsed time is now exactly 0, the lower end of the "Agora" range.
    loja.setStatusDataHora(clock.now());
    EXPECT_EQ(loja.timeDisplay(), QStringLiteral("30 segundos"));
    EXPECT_EQ(loja.formatElapsed(), QStringLiteral("Agora"));
}

// Needs no manual clock, since the expected texts come from the order's own start and end times.
TEST(VendaDeliveryStoreTest, SchedulingLabelsOfAMarketplaceOrder) {
    // 7 August 2026 is a Friday and 4 January 2026 a Sunday, which the expected day names rely on.
    const QDateTime sexta(QDate(2026, 8, 7), QTime(19, 30));
    const QDateTime domingo(QDate(2026, 1, 4), QTime(8, 0));
    struct Case {
        bool agendado;
        QDateTime inicio;
        QDateTime fim;
        const char* curto;
        const char* completo;
    };
    // The first case has valid times but is not marked as scheduled, so the flag decides, not the
    // dates. The others end 30 or 40 minutes after the start and show that hours and minutes keep
    // two digits (08:00, 19:05) while the day does not (dia 4).
    const Case cases[] = {
        {false, sexta, sexta.addSecs(1800), "Sem agendamento.", "Sem agendamento."},
        {true, sexta, sexta.addSecs(1800), "Agendado: Sex. 19:30 - 20:00",
         "Agendado para: Sexta-feira, dia 7 das 19:30 às 20:00"},
        {true, domingo, domingo.addSecs(1800), "Agendado: Dom. 08:00 - 08:30",
         "Agendado para: Domingo, dia 4 das 08:00 às 08:30"},
        {true, QDateTime(QDate(2026, 8, 7), QTime(19, 5)), QDateTime(QDate(2026, 8, 7), QTime(19, 45)),
         "Agendado: Sex. 19:05 - 19:45", "Agendado para: Sexta-feira, dia 7 das 19:05 às 19:45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curto);
        const VendaDeliveryIFood registro = pedidoMarketplace(c.agendado, c.inicio, c.fim);
        EXPECT_EQ(registro.agendamentoDisplay(), QString::fromUtf8(c.curto));
        // The store must give the same short text as the record it was built from; the long text
        // is asked of the store alone.
        VendaDeliveryIFoodStore loja(registro);
        EXPECT_EQ(loja.agendamentoDisplay(), QString::fromUtf8(c.curto));
        EXPECT_EQ(loja.agendamentoDisplayCompleto(), QString::fromUtf8(c.completo));
    }
}

TEST(VendaDeliveryStoreTest, MarketplaceActionsAndTheProgramErrorOfAnOrderWithoutId) {
    VendaDeliveryIFoodStore loja(pedidoMarketplace(false, QDateTime(), QDateTime()));
    // Attached after construction, so it counts only what the calls below emit.
    QSignalSpy spy(&loja, &ObservableStore::changed);
    // The setter takes no argument and returns the flag's new value: it goes from true to false.
    // The second call finds it already false and emits nothing, which is why one signal is
    // expected for two calls.
    EXPECT_FALSE(loja.setConsumidorSolicitouCancelamento());
    EXPECT_FALSE(loja.setConsumidorSolicitouCancelamento());
    EXPECT_FALSE(loja.consumidorSolicitouCancelamento());
    EXPECT_EQ(spy.count(), 1);

    // Has a code but no id. Turning such an order back into a record ends in std::logic_error, so
    // it cannot be written out without its id.
    VendaDeliveryIFood semId;
    semId.codigo = QStringLiteral("X");
    EXPECT_THROW(VendaDeliveryIFoodStore(semId).toDto(), std::logic_error);

    VendaDeliveryPagamentoStore pagamento;
    // Setters return the value after the change, which lets it be checked in the same expression.
    EXPECT_EQ(pagamento.setTroco(50.0), 50.0);
    EXPECT_EQ(pagamento.setBandeiraCartao(QStringLiteral("Visa")), QStringLiteral("Visa"));
    // The fee store can also be built from a TaxaDeliveryDto, a different type from the fee in the
    // sale's record; its name and amount are carried over.
    TaxaDeliveryDto taxa;
    taxa.nome = QStringLiteral("Bairro");
    taxa.valor = 4.0;
    const auto taxaLoja = VendaDeliveryTaxaEntregaStoreFactory::fromTaxaEntregaDto(taxa);
    EXPECT_EQ(taxaLoja->nome(), QStringLiteral("Bairro"));
    EXPECT_EQ(taxaLoja->valor(), 4.0);
}

}  // namespace
