/*
 * Builds cards in memory from records and checks their status, middle text, sort order, loading
 * flag and conversion back to a record. The cards come out of the store factory, so reading the
 * record is exercised along with the store itself. Time passes only when a test advances the
 * manual clock, which lets the one-second tick and the half-second delay be checked to the
 * millisecond. Disposing a card at the end of a test stops its clock.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>

#include "app/modules/mesas_comandas/stores/mesa_comanda_store.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace mesa_comanda_store_test {

// Cards made in memory: `abertura` minutes before the clock's start for a service.
class MesaComandaStoreTest : public ::testing::Test {
protected:
    // The id follows from the number (table 3 is "m3"), so a service is put at a table by passing
    // that same text as `idMesa`.
    static MesaConfigDto mesa(int numero, bool bloqueada = false) {
        BaseDtoFields base;
        base.id = QStringLiteral("m%1").arg(numero);
        return MesaConfigDto(base, numero, bloqueada, 2);
    }
    // `aberturaSegundos` counts back in seconds from the clock's present time, so 600 is a service
    // opened ten minutes ago. With both `idMesa` and `idComanda` left empty the service is a loose
    // one.
    VendaAtendimentoSimpleDto servico(const QString& identificador, QString idMesa = QString(), QString idComanda = QString(),
                                      bool emFechamento = false, qint64 aberturaSegundos = 0) {
        VendaAtendimentoDto a;
        BaseDtoFields base;
        base.id = QStringLiteral("a-") + identificador;
        base.dataHoraCriado = relogio.now().addSecs(-aberturaSegundos);
        a.base = base;
        a.idVenda = QStringLiteral("v-") + identificador;
        a.idMesa = std::move(idMesa);
        a.idComanda = std::move(idComanda);
        a.identificador = identificador;
        a.emFechamento = emFechamento;
        return VendaAtendimentoSimpleDto{a, a.idVenda, QString(), false, 1};
    }
    // Leaves the payment order out, which is why the record converted back in the last test has
    // none.
    static std::shared_ptr<MesaComandaStore> card(std::optional<VendaAtendimentoSimpleDto> venda,
                                                  std::optional<MesaConfigDto> m = std::nullopt) {
        return MesaComandaStoreFactory::fromDto(MesaComandaDto{std::move(venda), std::move(m), std::nullopt});
    }

    ManualClock relogio;
};

TEST_F(MesaComandaStoreTest, TheStatusFollowsTheFirstRuleThatHolds) {
    struct Caso {
        const char* nome;
        std::shared_ptr<MesaComandaStore> card;
        int quantidade;
        EnumStatusMesaComanda esperado;
    };
    // Several rows meet more than one condition, so the order of the rules shows: blocked wins
    // over a service, and closing wins over occupied or open. The second row has no service at
    // all; the count of located tabs alone makes the table occupied.
    const std::vector<Caso> casos = {
        {"free table", card(std::nullopt, mesa(1)), 0, EnumStatusMesaComanda::livre},
        {"table hosting located tabs", card(std::nullopt, mesa(1)), 2, EnumStatusMesaComanda::ocupada},
        {"blocked table", card(std::nullopt, mesa(1, true)), 0, EnumStatusMesaComanda::bloqueada},
        {"blocked table with a service", card(servico("1", "m1"), mesa(1, true)), 0, EnumStatusMesaComanda::bloqueada},
        {"table in use", card(servico("1", "m1"), mesa(1)), 0, EnumStatusMesaComanda::ocupada},
        {"table closing", card(servico("1", "m1", {}, true), mesa(1)), 0, EnumStatusMesaComanda::emFechamento},
        {"open tab", card(servico("7", {}, "c7")), 0, EnumStatusMesaComanda::aberta},
        {"tab closing", card(servico("7", {}, "c7", true)), 0, EnumStatusMesaComanda::emFechamento},
        {"loose service", card(servico("#12")), 0, EnumStatusMesaComanda::atendimentoAvulso},
    };
    for (const Caso& c : casos) {
        // The count is set on the built card, as `card` has no parameter for it.
        c.card->setQuantidadeAtendimentos(c.quantidade);
        EXPECT_EQ(c.card->status(), c.esperado) << c.nome;
        c.card->dispose();
    }
}

TEST_F(MesaComandaStoreTest, TheMiddleTextIsTheElapsedTimeOfTheServiceElseTheStatusInCapitals) {
    // 65 minutes split into 1 h and 5 min. Seconds are cut off, so 30 s gives 00:00, and hours do
    // not wrap at a day, so 26 h 5 min stays 26:05.
    EXPECT_EQ(MesaComandaStore::tempoDecorrido(relogio.now().addSecs(-65 * 60), relogio.now()), QStringLiteral("01:05"));
    EXPECT_EQ(MesaComandaStore::tempoDecorrido(relogio.now().addSecs(-30), relogio.now()), QStringLiteral("00:00"));
    EXPECT_EQ(MesaComandaStore::tempoDecorrido(relogio.now().addSecs(-(26 * 60 + 5) * 60), relogio.now()), QStringLiteral("26:05"));

    const std::shared_ptr<MesaComandaStore> livre = card(std::nullopt, mesa(3));
    EXPECT_EQ(livre->display(), QStringLiteral("LIVRE"));
    // 59 min 30 s reads as 00:59; the 30 s added next complete the hour.
    const std::shared_ptr<MesaComandaStore> emUso = card(servico("3", "m3", {}, false, 59 * 60 + 30), mesa(3));
    EXPECT_EQ(emUso->display(), QStringLiteral("00:59"));
    relogio.advance(30'000);
    EXPECT_EQ(emUso->display(), QStringLiteral("01:00")) << "the card's clock rewrites it every second";

    // A table blocked while it has a service shows its label from the first tick on.
    const std::shared_ptr<MesaComandaStore> bloqueada = card(servico("4", "m4", {}, false, 600), mesa(4, true));
    EXPECT_EQ(bloqueada->display(), QStringLiteral("00:10"));
    relogio.advance(1000);
    EXPECT_EQ(bloqueada->display(), QStringLiteral("BLOQUEADA"));

    for (const auto& c : {livre, emUso, bloqueada}) {
        c->dispose();
        EXPECT_FALSE(c->timerAtivo());
    }
    // The service is 60 min and 1 s old here. Were the clock still running, the next two minutes
    // would turn 01:00 into 01:02.
    const QString antes = emUso->display();
    relogio.advance(120'000);
    EXPECT_EQ(emUso->display(), antes) << "a disposed card's clock is stopped";
}

TEST_F(MesaComandaStoreTest, CardsSortTablesByNumberThenLooseServicesByIdentifierCodeUnits) {
    std::vector<std::shared_ptr<MesaComandaStore>> cards = {card(servico("B")), card(std::nullopt, mesa(10)),
                                                            card(servico("a")), card(servico("2", "m2"), mesa(2)),
                                                            card(servico("A")), card(std::nullopt, mesa(1))};
    // Only a negative result counts as "before"; equal cards must give false, since the sort needs
    // a strict ordering.
    std::stable_sort(cards.begin(), cards.end(), [](const auto& x, const auto& y) { return x->compararMesaComanda(*y) < 0; });
    QStringList ordem;
    for (const auto& c : cards) ordem << c->identificador();
    // Table 2 keeps its place by number although it has a service, and 10 comes after it because
    // numbers are compared, not text. Among the loose services "B" (66) precedes "a" (97), as the
    // comparison goes by code unit.
    EXPECT_EQ(ordem, (QStringList{"1", "2", "10", "A", "B", "a"}));

    const std::shared_ptr<MesaComandaStore> tab2 = card(servico("2", {}, "c2"));
    const std::shared_ptr<MesaComandaStore> tab10 = card(servico("10", {}, "c10"));
    EXPECT_LT(tab2->compararMesaComanda(*tab10), 0) << "tabs by number, not by text";
    EXPECT_EQ(card(std::nullopt, mesa(2))->compararMesaComanda(*card(std::nullopt, mesa(2))), 0);
    for (const auto& c : cards) c->dispose();
}

TEST_F(MesaComandaStoreTest, AnOperationShowsTheSpinnerOnlyAfterHalfASecond) {
    const std::shared_ptr<MesaComandaStore> c = card(std::nullopt, mesa(1));
    c->setLoading(true);
    // Null is the waiting state: the operation has begun, but the half second has not passed yet.
    EXPECT_FALSE(c->loading().has_value());
    // Stops one millisecond short of the delay, so the spinner is still pending when it is
    // cleared. The full second after that would reveal one that had not been cancelled.
    relogio.advance(499);
    c->setLoading(false);
    relogio.advance(1000);
    EXPECT_EQ(c->loading(), std::optional<bool>(false)) << "a quick operation never shows a late spinner";
    c->setLoading(true);
    relogio.advance(500);
    EXPECT_EQ(c->loading(), std::optional<bool>(true));
    c->dispose();
}

TEST_F(MesaComandaStoreTest, TheCardFollowsItsSessionAndConvertsBackToTheRecord) {
    const std::shared_ptr<MesaComandaStore> c = card(servico("5", "m5"), mesa(5));
    QSignalSpy mudou(c.get(), &ObservableStore::changed);
    c->atendimento()->setEmFechamento(true);
    EXPECT_EQ(c->status(), EnumStatusMesaComanda::emFechamento);
    EXPECT_GE(mudou.count(), 1) << "the session's closing flag redraws the card";

    // Built from the same identifiers but not closing, so the status must fall back to occupied
    // once this session replaces the first.
    const std::shared_ptr<VendaAtendimentoStore> outra = VendaAtendimentoStoreFactory::fromDto(servico("5", "m5").atendimento);
    EXPECT_EQ(c->setAtendimento(outra), outra);
    EXPECT_EQ(c->status(), EnumStatusMesaComanda::ocupada);
    // Read after the swap, so that a notification of the swap itself cannot pass for one from the
    // new session.
    const int antes = mudou.count();
    outra->setEmFechamento(true);
    EXPECT_GT(mudou.count(), antes) << "the new session is listened to";

    EXPECT_EQ(c->localizacao(), QStringLiteral(""));
    EXPECT_FALSE(c->temPagamentoParcial());
    const MesaComandaDto dto = c->toDto();
    EXPECT_EQ(dto.identificador(), QStringLiteral("5"));
    ASSERT_TRUE(dto.mesa && dto.venda);
    EXPECT_TRUE(dto.venda->atendimento.emFechamento);
    EXPECT_FALSE(dto.ordemPagamento);

    const std::shared_ptr<MesaComandaStore> livre = card(std::nullopt, mesa(7));
    EXPECT_EQ(livre->setAtendimento(outra), nullptr) << "a card without a service takes no session";
    EXPECT_EQ(livre->toDto().identificador(), QStringLiteral("7"));
    EXPECT_EQ(livre->localizacao(), QStringLiteral(""));
    c->dispose();
    livre->dispose();
}

}  // namespace mesa_comanda_store_test
