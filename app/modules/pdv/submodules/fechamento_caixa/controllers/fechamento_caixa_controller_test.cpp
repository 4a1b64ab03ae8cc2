#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace fechamento_caixa_controller_test {

using F = EnumFormaPagamento;

using caixa_database_test::dia;
using FechamentoCaixaControllerTest = caixa_database_test::CaixaDatabaseTest;

TEST_F(FechamentoCaixaControllerTest, ADeviceWithoutSessionShowsTheEightMethodsAtZeroAndOffersToOpen) {
    controller.load();
    ASSERT_TRUE(controller.current());
    EXPECT_FALSE(controller.isLoading());
    EXPECT_TRUE(controller.current()->dataAbertura().isNull());
    EXPECT_FALSE(controller.caixaAberto());
    EXPECT_FALSE(controller.hasPrevious());
    EXPECT_FALSE(controller.hasNext());
    QList<F> formas;
    for (const auto* total : controller.current()->formasPagamento()) {
        formas << total->formaPagamento;
        EXPECT_EQ(total->valor(), 0);
    }
    // Lists are compared in order, so this also pins the order in which the placeholder presents
    // the methods.
    EXPECT_EQ(formas, (QList<F>{F::dinheiro, F::cartaoCredito, F::cartaoDebito, F::valeAlimentacao, F::valeRefeicao,
                                F::crediario, F::pix, F::outros}));
    EXPECT_EQ(controller.current()->valorTotal(), 0);
    // Nothing was stored for the placeholder.
    EXPECT_FALSE(service->getCurrent("d1"));
}

TEST_F(FechamentoCaixaControllerTest, BrowsingBackAndForthRereadsTheLatestSessionsLiveTotals) {
    sessao("c1", dia(1, 8), dia(1, 18));
    suprimento(40, dia(1, 9));
    // A closed session shows its stored totals, so c1 needs this row besides the deposit; the open
    // c3 gets its total from the movements alone.
    totalFechado("c1", F::dinheiro, 40);
    sessao("c2", dia(2, 8), dia(2, 18));
    sessao("c3", dia(3, 8));
    suprimento(100, dia(3, 9));
    controller.load();
    EXPECT_EQ(controller.current()->base.id, "c3");
    EXPECT_TRUE(controller.caixaAberto());
    EXPECT_EQ(controller.previous()->base->id, "c2");
    EXPECT_DOUBLE_EQ(dinheiro(), 100);

    // From c3 to c2, then to c1, which leaves c2 as the next session and nothing before.
    controller.sendToPrevious();
    controller.sendToPrevious();
    EXPECT_EQ(controller.current()->base.id, "c1");
    EXPECT_DOUBLE_EQ(dinheiro(), 40);
    EXPECT_FALSE(controller.caixaAberto());
    EXPECT_FALSE(controller.hasPrevious());
    EXPECT_EQ(controller.next()->base->id, "c2");
    // No session before the first: only the loading flag moves.
    controller.sendToPrevious();
    EXPECT_EQ(controller.current()->base.id, "c1");
    EXPECT_FALSE(controller.isLoading());

    // Money put in while an earlier session was shown counts once the latest is back.
    suprimento(25, dia(3, 11));
    controller.sendToNext();
    // c2 is not the latest, so c3 is still ahead and no live re-read happens yet.
    EXPECT_EQ(controller.current()->base.id, "c2");
    EXPECT_TRUE(controller.hasNext());
    controller.sendToNext();
    EXPECT_EQ(controller.current()->base.id, "c3");
    EXPECT_FALSE(controller.hasNext());
    EXPECT_EQ(controller.previous()->base->id, "c2");
    // 100 from before plus the 25 added meanwhile. The copy of c3 kept when stepping back would
    // still say 100.
    EXPECT_DOUBLE_EQ(dinheiro(), 125);
    // Forward from the latest session changes nothing.
    controller.sendToNext();
    EXPECT_EQ(controller.current()->base.id, "c3");
}

TEST_F(FechamentoCaixaControllerTest, ClosingIsRefusedWhileAMovementIsDatedAfterNow) {
    sessao("c1", dia(3, 8));
    // The fixture's clock stands before 13:00 on day 3, so this deposit lies in the future.
    suprimento(50, dia(3, 13));
    controller.load();
    // Caught by hand because the exact message is checked, including the lower-case word in its
    // middle.
    try {
        controller.fecharCaixa("d1");
        FAIL() << "closed with a movement dated after now";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message().toStdString(), "Não é possível fechar o caixa.\nExistem negociações com data futura.");
    }
    // The loading flag must fall even though the method left by an exception.
    EXPECT_FALSE(controller.isLoading());
    EXPECT_TRUE(service->temCaixaAberto("d1"));
    EXPECT_TRUE(controller.caixaAberto());

    // 7,200,000 ms, or two hours: the deposit is now in the past and the same call goes through.
    relogio.advance(2 * 3600 * 1000);
    controller.fecharCaixa("d1");
    EXPECT_FALSE(controller.caixaAberto());
    EXPECT_FALSE(controller.current()->dataFechamento().isNull());
    EXPECT_FALSE(service->temCaixaAberto("d1"));
}

// The closing run, by what the printer and receipt settings say.
TEST_F(FechamentoCaixaControllerTest, TheClosingRunHasItsReceiptStepOnlyWithAPrinterAndTheClosingReceiptOn) {
    struct Caso {
        const char* nome;
        bool comImpressora;
        bool habilitada;
        bool comprovanteFechamento;
        int passos;
    };
    // The first three rows each lack one condition (a printer, its enabling, the receipt setting)
    // and expect the closing step alone; only the last meets them all.
    const Caso casos[] = {{"sem impressora", false, false, true, 1},
                          {"impressora desabilitada", true, false, true, 1},
                          {"comprovante desligado", true, true, false, 1},
                          {"impressora e comprovante", true, true, true, 2}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The settings are shared by the rows, so the printer of the row before must be dropped
        // first.
        recibos.impressora->dados.reset();
        if (caso.comImpressora) {
            recibos.impressora->dados = comprovante_fixture::impressoraDeRede(QStringLiteral("127.0.0.1:9"));
            recibos.impressora->dados->impressoraHabilitada = caso.habilitada;
        }
        recibos.comprovantes->dados.habilitadoFechamentoCaixa = caso.comprovanteFechamento;
        // Only the list is built here; no step runs, so nothing is sent to the printer address.
        const auto passos = controller.passosFechamento();
        ASSERT_EQ(passos.size(), caso.passos);
        EXPECT_EQ(passos[0]->label(), "Fechar caixa");
        EXPECT_EQ(passos[0]->labelSuccess(), "Caixa fechado");
        EXPECT_FALSE(passos[0]->exibirTentarNovamente());
        if (caso.passos == 2) {
            EXPECT_TRUE(dynamic_cast<StepImpressora*>(passos[1].get()));
            EXPECT_EQ(passos[1]->label(), "Imprimir comprovante");
        }
    }
}

TEST_F(FechamentoCaixaControllerTest, TheClosingRunClosesTheSessionAndPrintsItsReceipt) {
    NetworkPrinterCapture impressora;
    recibos.impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
    sessao("c1", dia(3, 8));
    suprimento(80, dia(3, 9));
    controller.load();
    const auto passos = controller.passosFechamento();
    ASSERT_EQ(passos.size(), 2);
    // List order matters: the receipt step copies the session shown, which must already be the
    // closed one.
    for (const auto& passo : passos) passo->action()(*passo, false);
    EXPECT_FALSE(service->temCaixaAberto("d1"));
    // Waits for the job to arrive before reading it, since the capture receives it over the
    // network.
    ASSERT_TRUE(impressora.esperarJobs(1));
    const QString texto = EscPosDecoder::linhas(impressora.jobs().first()).join('\n');
    EXPECT_TRUE(texto.contains("FECHAMENTO DE CAIXA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Caixa 1")) << texto.toStdString();
    // The deposit of 80 is the only movement, so its amount must appear on the receipt, with a
    // decimal comma.
    EXPECT_TRUE(texto.contains("80,00")) << texto.toStdString();
}

// Who sees masked totals: never an administrator, a manager or a device nobody logged in to.
TEST_F(FechamentoCaixaControllerTest, TotalsAreMaskedOnlyForOtherOperatorsWhileTheStoreAsksForIt) {
    AppController& app = AppController::instance();
    // The receipts service stays null because this test only loads and toggles, and neither uses
    // it.
    FechamentoCaixaController comApp{{service, nullptr, permissoes, &app}};
    struct Caso {
        const char* nome;
        std::optional<EnumFuncaoOperador> funcao;
        bool validar;
        bool mascarado;
    };
    // All rows but the last ask for authorisation, so the first four differ by operator alone; the
    // last keeps the cashier and turns the setting off.
    const Caso casos[] = {{"ninguém logado", std::nullopt, true, false},
                          {"administrador", EnumFuncaoOperador::admin, true, false},
                          {"gerente", EnumFuncaoOperador::gerente, true, false},
                          {"caixa, validando", EnumFuncaoOperador::caixa, true, true},
                          {"caixa, sem validar", EnumFuncaoOperador::caixa, false, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        app.setOperador(caso.funcao ? std::optional(operadorLogado("Op", *caso.funcao)) : std::nullopt);
        PermissoesDto p;
        p.validarVisualizacaoTotaisCaixa = caso.validar;
        permissoes->permissoes = p;
        // Permissions are read by load(), so each row's setting takes effect only after this call.
        comApp.load();
        EXPECT_EQ(comApp.hideTotais(), caso.mascarado);
        EXPECT_EQ(comApp.exibirBotaoVisualizarTotais(), caso.mascarado);
        comApp.toggleTotaisCaixa();
        EXPECT_FALSE(comApp.hideTotais());
        // Toggled back because one controller serves all rows and the next expects the masking
        // switch on.
        comApp.toggleTotaisCaixa();
    }
    // The AppController is a shared instance; an operator left in it would carry over into other
    // tests.
    app.setOperador(std::nullopt);
}

}  // namespace fechamento_caixa_controller_test
