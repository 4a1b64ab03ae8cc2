/*
 * Checks the label, colours and elapsed-time text of delivery orders built in memory. `row`
 * expands a short `Linha` into a full list row, and the appearance tests read that row, or a bare
 * status, back through the functions that choose text and colour. The tick tests share a fixture
 * in which a manual clock drives the timer, so a test moves time by calling `advance` and then
 * reads `timeDisplay` from the delivery data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/modules/integracoes/delivery/pages/components/delivery_pedido_informacoes_auxiliares.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_cores.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace delivery_status_cores_test {

using S = EnumDeliveryPedidoStatus;

// The cases fill this by position, so the field order is part of each of them: `{S::aberto, false,
// true}` is an open order the marketplace cancelled, and fields left out at the end stay false.
struct Linha {
    std::optional<S> status;
    bool solicitouCancelamento = false;
    bool canceladoPeloIFood = false;
    bool excluido = false;
};

// Writes the two cancellation flags twice, on the row and in its marketplace data, as the code
// under test can read either. Marketplace data is attached only when one of the flags is set;
// otherwise `d.iFood` is left as it was built. Without `statusDataHora` the status time is a null
// date.
std::shared_ptr<VendaDeliveryListaStore> row(const Linha& l, const QDateTime& statusDataHora = {}) {
    VendaDeliveryListaStore::Campos c;
    c.base.id = QStringLiteral("v");
    VendaDeliveryStore::Campos d;
    d.status = l.status;
    d.statusDataHora = statusDataHora;
    if (l.solicitouCancelamento || l.canceladoPeloIFood) {
        VendaDeliveryIFood iFood;
        iFood.id = QStringLiteral("o1");
        iFood.codigo = QStringLiteral("1234");
        iFood.consumidorSolicitouCancelamento = l.solicitouCancelamento;
        iFood.canceladoPeloIFood = l.canceladoPeloIFood;
        d.iFood = std::make_shared<VendaDeliveryIFoodStore>(iFood);
    }
    c.delivery = std::make_shared<VendaDeliveryStore>(d);
    c.canceladoPeloIFood = l.canceladoPeloIFood;
    c.consumidorSolicitouCancelamento = l.solicitouCancelamento;
    auto r = std::make_shared<VendaDeliveryListaStore>(c);
    // The tests look at the label that follows from a deletion date being set, not at the date
    // itself.
    if (l.excluido) r->setDataHoraDeletado(QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    return r;
}

// The flags overlap to fix the precedence: an open order with all three set must still show the
// cancellation request, and a deleted order in preparation must show the deletion, not its status.
TEST(DeliveryStatusAparencia, EachCaseHasItsTextHueAndBackgroundInTheFirstCaseThatApplies) {
    struct Caso {
        const char* nome;
        Linha linha;
        QString texto;
        QRgb cor;
        QRgb fundo;
        bool relogio;
        bool aviso;
    };
    // Colours are 0xAARRGGBB. A background repeats its text's hue at alpha 0x19, 25 of 255 or
    // about a tenth: 0xFFD81B60 goes with 0x19D81B60. The row with no status departs from this,
    // with 607D8B behind 546E7A.
    const Caso casos[] = {
        {"consumer asked to cancel, also cancelled", {S::aberto, true, true, true}, "Cancelamento solicitado", 0xFFD81B60, 0x19D81B60, false, true},
        {"cancelled by the marketplace", {S::aberto, false, true}, "Cancelado pelo iFood", 0xFFE53935, 0x19E53935, false, false},
        {"deleted", {S::emPreparo, false, false, true}, "Excluído", 0xFFE53935, 0x19E53935, false, false},
        {"awaiting confirmation", {S::aguardandoConfirmacao}, "A confirmar", 0xFF3949AB, 0x193949AB, true, false},
        {"open", {S::aberto}, "Aberto", 0xFF00ACC1, 0x1900ACC1, true, false},
        {"preparing", {S::emPreparo}, "Em preparo", 0xFFFB8C00, 0x19FB8C00, true, false},
        {"ready to pick up", {S::prontoParaRetirar}, "Pronto para retirar", 0xFF1E88E5, 0x191E88E5, true, false},
        {"ready to deliver", {S::prontoParaEntregar}, "Pronto para entregar", 0xFF1E88E5, 0x191E88E5, true, false},
        {"out for delivery", {S::saiuParaEntrega}, "Saiu para entrega", 0xFF8E24AA, 0x198E24AA, true, false},
        {"delivered", {S::entregue}, "Entregue", 0xFFFFB300, 0x19FFB300, true, false},
        {"finished", {S::finalizado}, "Finalizado", 0xFF43A047, 0x1943A047, false, false},
        {"no status", {std::nullopt}, "", 0xFF546E7A, 0x19607D8B, true, false},
    };
    for (const Caso& caso : casos) {
        // The checks below are the same lines for each case, so a failure needs the case's name to
        // be told apart.
        SCOPED_TRACE(caso.nome);
        const DeliveryStatusAparencia a = DeliveryStatusAparencia::de(*row(caso.linha));
        EXPECT_EQ(a.texto, caso.texto);
        EXPECT_EQ(a.cor.rgba(), caso.cor);
        EXPECT_EQ(a.fundo.rgba(), caso.fundo);
        EXPECT_EQ(a.relogio, caso.relogio);
        EXPECT_EQ(a.aviso, caso.aviso);
    }
}

TEST(DeliveryStatusAparencia, TheMarketplacesLiveDataWinsOverTheRowsCopy) {
    // The row was read with the request open; the marketplace settled it since.
    auto r = row({S::aberto, true});
    // Called with no argument this clears the request, so the text falls back to the plain status
    // although the row was built with its own flag set.
    r->delivery()->iFood()->setConsumidorSolicitouCancelamento();
    EXPECT_EQ(DeliveryStatusAparencia::de(*r).texto, QStringLiteral("Aberto"));
    // The row was built with its cancelled flag false, so this text can come only from the live
    // data.
    r->delivery()->iFood()->setCanceladoPeloIFood(true);
    EXPECT_EQ(DeliveryStatusAparencia::de(*r).texto, QStringLiteral("Cancelado pelo iFood"));
}

TEST(GetStatusPrimaryColor, ReadyStatusesShareBlueCancelledIsRedAndNoStatusBlueGrey) {
    EXPECT_EQ(getStatusPrimaryColor(S::prontoParaRetirar, false).rgba(), 0xFF1E88E5u);
    EXPECT_EQ(getStatusPrimaryColor(S::prontoParaEntregar, false).rgba(), 0xFF1E88E5u);
    // The cancelled flag must override each status there is, finished included.
    for (S s : EnumDeliveryPedidoStatusHelper::values()) EXPECT_EQ(getStatusPrimaryColor(s, true).rgba(), 0xFFE53935u);
    EXPECT_EQ(getStatusPrimaryColor(std::nullopt, false).rgba(), 0xFF546E7A);
    EXPECT_EQ(getStatusPrimaryColor(std::nullopt, true).rgba(), 0xFFE53935u);
}

TEST(DeliveryPedidoInformacoesAuxiliares, ChannelCodeAndTheScheduleOfAScheduledMarketplaceOrder) {
    VendaDeliveryStore::Campos d;
    VendaDeliveryIFood iFood;
    iFood.id = QStringLiteral("o1");
    iFood.codigo = QStringLiteral("7788");
    iFood.agendado = true;
    iFood.dataHoraInicioAgendamento = QDateTime(QDate(2026, 1, 2), QTime(19, 0));
    iFood.dataHoraFinalAgendamento = QDateTime(QDate(2026, 1, 2), QTime(19, 30));
    d.iFood = std::make_shared<VendaDeliveryIFoodStore>(iFood);
    // The schedule's text is taken from the same store, so this pins the parts, their order and
    // their separators, not the format of the schedule.
    EXPECT_EQ(DeliveryPedidoInformacoesAuxiliares::texto(VendaDeliveryStore(d)),
              QStringLiteral("iFood | Código 7788 | ") + d.iFood->agendamentoDisplay());
    VendaDeliveryStore catalogo;
    catalogo.idCatalogoOnline = QStringLiteral("c1");
    catalogo.codigoCatalogoOnline = QStringLiteral("55");
    EXPECT_EQ(DeliveryPedidoInformacoesAuxiliares::texto(catalogo), QStringLiteral("Catálogo Online | Código 55"));
}

// Member order matters: the clock exists before the tick and outlives it, and the tick is
// destroyed before `lista`, so that object's `destroyed` signal finds no tick to call.
class DeliveryStatusTickTest : public ::testing::Test {
protected:
    ManualClock clock;
    QObject lista;
    DeliveryStatusTick tick;
};

TEST_F(DeliveryStatusTickTest, OneTimerMovesEveryLabelAndLeavesFinishedAndCancelledOrdersAlone) {
    // Minutes are cut, not rounded: 30 seconds reads "Agora" and 119 seconds "1 minuto". The other
    // two orders are 10 minutes old and must not be touched.
    auto recente = row({S::aberto}, clock.now().addSecs(-30));
    auto antigo = row({S::emPreparo}, clock.now().addSecs(-119));
    auto finalizado = row({S::finalizado}, clock.now().addSecs(-600));
    auto cancelado = row({S::aberto, false, true}, clock.now().addSecs(-600));
    tick.acompanhar(&lista, {recente->delivery(), antigo->delivery(), finalizado->delivery(), cancelado->delivery()});
    EXPECT_EQ(recente->delivery()->timeDisplay(), QStringLiteral("Agora")) << "written at once";
    EXPECT_EQ(antigo->delivery()->timeDisplay(), QStringLiteral("1 minuto"));
    // Whatever these two hold after being followed is the reference for the comparisons further
    // down.
    const auto textoFinalizado = finalizado->delivery()->timeDisplay();
    const auto textoCancelado = cancelado->delivery()->timeDisplay();

    int redesenhos = 0;
    QObject::connect(recente->delivery().get(), &ObservableStore::changed, &lista, [&] { ++redesenhos; });
    // The older order reaches 120 seconds and changes its text; the recent one, at 31, does not.
    clock.advance(1000);
    EXPECT_EQ(antigo->delivery()->timeDisplay(), QStringLiteral("2 minutos")) << "moves on by itself";
    EXPECT_EQ(redesenhos, 0) << "the same text notifies nobody";
    clock.advance(30000);
    EXPECT_EQ(recente->delivery()->timeDisplay(), QStringLiteral("1 minuto"));

    // Finished, the text stays; back from finished, it moves again.
    antigo->delivery()->setStatus(S::finalizado);
    // By now 210 seconds have passed for this order, which would read "3 minutos" were it not
    // finished.
    clock.advance(60000);
    EXPECT_EQ(antigo->delivery()->timeDisplay(), QStringLiteral("2 minutos"));
    EXPECT_EQ(finalizado->delivery()->timeDisplay(), textoFinalizado) << "11 minutes on, still the first text";
    EXPECT_EQ(cancelado->delivery()->timeDisplay(), textoCancelado);
    antigo->delivery()->setStatus(S::entregue);
    clock.advance(1000);
    EXPECT_EQ(antigo->delivery()->timeDisplay(), QStringLiteral("3 minutos"));
}

TEST_F(DeliveryStatusTickTest, ItRunsOnlyWhileSomeSourceShowsOrders) {
    EXPECT_FALSE(tick.ativo());
    auto r = row({S::aberto}, clock.now());
    {
        QObject vista;
        tick.acompanhar(&vista, {r->delivery()});
        // An empty list adds no orders, so the timer now runs for `vista` alone.
        tick.acompanhar(&lista, {});
        EXPECT_TRUE(tick.ativo());
    }
    EXPECT_FALSE(tick.ativo()) << "a source destroyed is let go";
    tick.acompanhar(&lista, {r->delivery()});
    EXPECT_TRUE(tick.ativo());
    tick.acompanhar(&lista, {});
    EXPECT_FALSE(tick.ativo());
}

}  // namespace delivery_status_cores_test
