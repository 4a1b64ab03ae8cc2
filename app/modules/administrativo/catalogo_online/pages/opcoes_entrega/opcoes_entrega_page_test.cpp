/*
 * Drives the delivery page through its route, from a store handed in to the answer given on
 * closing, and compares three things: what the boxes show, what the service has stored and what
 * the caller receives. The fixture registers the single route and reads the stored options back as
 * numbers. The tests cover the tick order and the fee box, the refusal of an empty choice, and
 * leaving with and without an edit.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_entrega/opcoes_entrega_page.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/testdata/sub_pagina_screen_test.h"

namespace opcoes_entrega_page_test {

using namespace sub_pagina_screen_test;

class OpcoesEntregaPageTest : public SubPaginaScreenTest {
protected:
    std::vector<ModuleRoute> paginas() override {
        return {ModuleRoute::child(QStringLiteral("/opcoes_entrega"), [](Injector& i, const RouteArgs& args) -> QWidget* {
            // Each build makes its own controller, so the edits of one visit cannot leak into the
            // next.
            return new OpcoesEntregaPage(std::make_shared<OpcoesEntregaController>(i.get<ConfiguracaoCatalogoService>()),
                                         *storeDe(args));
        })};
    }
    // Opens the page over `store`. The result is given only once the page has closed, so tests
    // wait on isGiven() before reading the answer.
    RouteResult abrir(const std::shared_ptr<ConfiguracaoCatalogoStore>& store) {
        return SubPaginaScreenTest::abrir(QStringLiteral("/opcoes_entrega"), store, QStringLiteral("OpcoesEntregaPage"));
    }
    // The stored options as numbers, in stored order, so that a comparison checks the sequence as
    // well as the content. It needs a record in the service, so call it only after something was
    // saved.
    QList<int> guardadas() {
        QList<int> opcoes;
        // Copied into a local first, so that the loop below runs over a list that lives until it
        // ends.
        const ConfiguracaoCatalogoDto guardada = *servico->get();
        for (const EnumOpcaoEntrega o : guardada.opcoesEntrega) opcoes << EnumOpcaoEntregaHelper::value(o);
        return opcoes;
    }
    static QAbstractButton* taxas() { return ScreenTest::find<QAbstractButton>(QStringLiteral("Taxas de entrega")); }
};

// "Taxas de entrega" answers only while delivery is ticked and keeps its value meanwhile; an
// option ticked again goes to the end, so the stored order is the order of ticking, and the
// page closes answering the store of what was saved.
TEST_F(OpcoesEntregaPageTest, FeesFollowDeliveryAndTheOptionsAreStoredInTickOrder) {
    const std::shared_ptr<ConfiguracaoCatalogoStore> hub = ConfiguracaoCatalogoFactory::newStore();
    const RouteResult fechada = abrir(hub);
    // The steps below are toggles, so the starting point has to be known: all three options
    // ticked.
    ASSERT_TRUE(marcado(QStringLiteral("Entrega")) && marcado(QStringLiteral("Retirada no local")) &&
                marcado(QStringLiteral("Consumir no local")));
    ASSERT_TRUE(taxas()->isEnabled());
    marcar(QStringLiteral("Taxas de entrega"));
    // This unticks delivery. The fee box was ticked just before, which lets the next checks tell a
    // kept value from a cleared one.
    marcar(QStringLiteral("Entrega"));
    EXPECT_FALSE(taxas()->isEnabled());
    EXPECT_TRUE(taxas()->isChecked()) << "a disabled box shows the value it keeps";
    // A disabled button ignores the click, so the value has to stay as it was.
    ScreenTest::click(taxas());
    EXPECT_TRUE(taxas()->isChecked());
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("opcoes_entrega_sem_entrega"));
    // Delivery is already out, so removing pickup leaves eating in alone (4). Ticking delivery
    // appends 2 and ticking pickup appends 1, which gives the 4, 2, 1 expected after the save.
    marcar(QStringLiteral("Retirada no local"));
    marcar(QStringLiteral("Entrega"));
    marcar(QStringLiteral("Retirada no local"));
    EXPECT_TRUE(taxas()->isEnabled());

    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    EXPECT_EQ(guardadas(), (QList<int>{4, 2, 1})) << "eating in, then delivery, then pickup, as ticked";
    EXPECT_TRUE(servico->get()->mostrarTaxasDelivery);
    const std::shared_ptr<ConfiguracaoCatalogoStore> salvo = resposta(fechada);
    ASSERT_NE(salvo, nullptr);
    // The answer must carry the stored order too, not merely the same options.
    EXPECT_EQ(salvo->opcoesEntrega(), servico->get()->opcoesEntrega);
    EXPECT_FALSE(salvo->base.dataHoraCriado.isNull()) << "the store of the saved record";
    EXPECT_EQ(hub->opcoesEntrega().size(), 3) << "the hub's own store is untouched";
    // The fee flag is what tells the stores apart: the hub's has three options, as the saved one
    // does, but only the saved one has the fees on.
    EXPECT_FALSE(hub->mostrarTaxasDelivery());
}

// No option at all: refused while a channel is on, saved while both are off. An edit undone
// still asks on leaving: "Cancelar" stays, "Descartar" leaves without an answer.
TEST_F(OpcoesEntregaPageTest, NoOptionIsRefusedWhileAChannelIsOnAndAnUndoneEditStillAsks) {
    // `catalogo` is the state of the online catalogue in the stored configuration, and `salva`
    // says whether a save with no option is expected to go through.
    const struct {
        const char* caso;
        bool catalogo;
        bool salva;
    } casos[] = {{"catalogue on", true, false}, {"both channels off", false, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const std::shared_ptr<ConfiguracaoCatalogoStore> hub = salva(caso.catalogo, [](ConfiguracaoCatalogoDto& c) {
            c.formasPagamentoEntregaRetirada = {EnumCatalogoFormaPagamento::dinheiro};
        });
        const RouteResult fechada = abrir(hub);
        // All three start ticked, so one click on each empties the list.
        for (const char* opcao : {"Entrega", "Retirada no local", "Consumir no local"}) marcar(QString::fromUtf8(opcao));
        salvar();
        if (caso.salva) {
            ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
            EXPECT_TRUE(guardadas().isEmpty());
            EXPECT_TRUE(resposta(fechada)->opcoesEntrega().isEmpty());
            // The page has closed with its answer, so the remaining steps, which need it open,
            // belong to the refused case alone.
            continue;
        }
        ASSERT_TRUE(ScreenTest::waitFor([] { return !erroNaTela().isEmpty(); }));
        EXPECT_TRUE(erroNaTela().contains(QStringLiteral("Informe pelo menos uma opção de entrega."))) << erroNaTela().toStdString();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        ScreenTest::settle();
        // The refused save left the stored record with its three options.
        EXPECT_EQ(guardadas().size(), 3);
        // Ticks the three again, back to the set the page opened with. The page still counts as
        // changed, because every click marks it so and none takes the mark back.
        marcar(QStringLiteral("Entrega"));
        marcar(QStringLiteral("Retirada no local"));
        marcar(QStringLiteral("Consumir no local"));

        // voltar() is true when leaving brought up the question; the name given is the button
        // pressed in it. After "Cancelar" the page is still open, so the result must not be given
        // yet.
        EXPECT_TRUE(voltar(QStringLiteral("Btn cancelar")));
        EXPECT_FALSE(fechada.isGiven());
        EXPECT_TRUE(voltar(QStringLiteral("Btn descartar")));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
        // Discarding closes the page with a null answer, which is how the caller knows that
        // nothing was saved.
        EXPECT_EQ(resposta(fechada), nullptr);
    }
}

// Left untouched, the page closes at once without asking and without an answer.
TEST_F(OpcoesEntregaPageTest, LeavingWithoutAChangeClosesWithoutAsking) {
    // This store is new and nothing was saved before, so the service has to be still empty at the
    // end.
    const RouteResult fechada = abrir(ConfiguracaoCatalogoFactory::newStore());
    EXPECT_FALSE(voltar());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    EXPECT_EQ(resposta(fechada), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("FormConfirmationWidget")), nullptr);
    EXPECT_FALSE(servico->get().has_value());
}

}  // namespace opcoes_entrega_page_test
