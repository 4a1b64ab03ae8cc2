/*
 * Checks the controller against a recorder that stands in for the application and notes which
 * steps ran, in what order and on which thread. Each test takes its steps from the recorder, sets
 * what they answer or which one fails, waits for the coroutine and compares the record with the
 * controller's state. Tables of cases build a fresh recorder and controller per row, so no row
 * sees another's state.
 */
#include "app/modules/dashboard/controllers/dashboard_controller.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <limits>

#include "app/modules/dashboard/testdata/gravador_dashboard.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace dashboard_controller_test {

using Gravador = GravadorDashboard;

// Compared as a whole, so an added, missing or moved step fails the test. "sincronizacao" stands
// twice, around "configDorvak", because the load runs that step before and after setting the
// integration's flag.
const QStringList kTodosOsPassos{"armazenamento", "operador",      "dadosEmpresa",  "nfeConfig",    "mesasComandas",
                                 "appConfig",     "contaDigital",  "autoatendimento", "sincronizacao", "configDorvak",
                                 "sincronizacao", "senhaCloud",    "empresa",       "pollers",      "pollingDorvak",
                                 "needUpdate",    "hasToUpdate",   "deliveries",    "logsApi"};

// Covers the undisturbed path: the order of the steps, the flags left behind and the thread each
// half ran on.
TEST(DashboardControllerTest, TheLoadRunsItsStepsInOrderAndEndsNotLoading) {
    Gravador g;
    DashboardController controller(g.passosDoController());
    ScreenTest::await(controller.load());
    EXPECT_EQ(g.passos, kTodosOsPassos);
    EXPECT_FALSE(controller.loading());
    EXPECT_TRUE(controller.updateAvailable());
    EXPECT_FALSE(controller.hasToUpdate());
    EXPECT_EQ(g.dorvakHabilitado, std::optional<bool>(true));
    EXPECT_EQ(g.cnpjDosPollers, std::optional<QString>(QStringLiteral("11222333000181")));
    // Every step that reads ran on a worker; what they read is applied on the interface thread.
    EXPECT_EQ(g.naInterface, (QStringList{"dadosEmpresa", "deliveries", "logsApi"}));
    // Lists the steps that return something to apply, in order. The sync appears once per run, so
    // twice.
    EXPECT_EQ(g.aplicados, (QStringList{"mesasComandas", "sincronizacao", "sincronizacao", "pollers", "pollingDorvak"}));
    EXPECT_TRUE(g.aplicadosForaDaInterface.isEmpty()) << g.aplicadosForaDaInterface.join(u',').toStdString();
}

// Starting the sync or bringing the cloud account in line may fail on its own (no sync record,
// the cloud out of reach): the shop's orders are still polled, the versions checked and the
// waiting deliveries counted, and the first failure still reaches the caller. A failure before
// those (the fiscal settings) ends the load there.
TEST(DashboardControllerTest, ASyncOrCloudAccountFailureStillStartsThePollersAndIsPassedOnAtTheEnd) {
    // `pollers` tells whether the tail of the load still runs, and `passaAdiante` whether the
    // caller receives the failure. The two are independent: a sync failure gives true for both,
    // while unreadable Dorvak settings run the tail and pass nothing on.
    struct Caso {
        const char* falha;
        bool pollers;
        bool passaAdiante;
    };
    for (const Caso& c : {Caso{"sincronizacao", true, true}, Caso{"senhaCloud", true, true}, Caso{"configDorvak", true, false},
                          Caso{"nfeConfig", false, true}, Caso{"needUpdate", true, false}}) {
        SCOPED_TRACE(c.falha);
        Gravador g;
        // Names the one step that is to throw; the expected message is built from the same name,
        // which shows that the failure reaching the caller is that step's own.
        g.falhar = QString::fromLatin1(c.falha);
        DashboardController controller(g.passosDoController());
        const QString mensagem = appExceptionMessage([&] { ScreenTest::await(controller.load()); });
        // An empty message stands for a load that ended without throwing.
        EXPECT_EQ(mensagem, c.passaAdiante ? QStringLiteral("Falhou: ") + c.falha : QString()) << mensagem.toStdString();
        for (const char* passo : {"pollers", "pollingDorvak", "deliveries", "logsApi"})
            EXPECT_EQ(g.passos.contains(QString::fromLatin1(passo)), c.pollers) << passo;
        // Holds for every row, also for "nfeConfig", which ends the load early: the loading state
        // must be cleared on that path too.
        EXPECT_FALSE(controller.loading());
        if (g.falhar == QStringLiteral("configDorvak")) {
            EXPECT_EQ(g.dorvakHabilitado, std::optional<bool>(false)) << "unreadable settings switch the integration off";
        }
        if (g.falhar == QStringLiteral("needUpdate")) {
            EXPECT_FALSE(controller.updateAvailable());
            EXPECT_TRUE(g.passos.contains(QStringLiteral("hasToUpdate"))) << "the minimum version is still looked up";
        }
    }
}

// The settings decide the masks at the first load only; the operator's toggle wins afterwards,
// also without a settings row to keep it.
TEST(DashboardControllerTest, TheMaskIsReadOnceAndTheOperatorsChoiceKeptAcrossLoads) {
    // Both rows toggle the mask and load again. Without a settings row it goes from false to true
    // and must stay true although nothing was saved; with one it goes from true to false.
    struct Caso {
        const char* nome;
        std::optional<AppConfigDto> config;
        bool hideValores;
        bool hideSincronizacao;
    };
    AppConfigDto mascarado;
    mascarado.hideValoresDashboard = true;
    mascarado.hideSincronizacaoDesabilitada = false;
    for (const Caso& c : {Caso{"no settings row", std::nullopt, false, true}, Caso{"settings", mascarado, true, false}}) {
        SCOPED_TRACE(c.nome);
        Gravador g;
        // The recorder's row is what the load reads and what the toggle reads again before saving,
        // so changing it between the two imitates another part of the screen saving its own flag.
        g.appConfig = c.config;
        DashboardController controller(g.passosDoController());
        EXPECT_FALSE(controller.hideValoresDashboard().has_value()) << "nothing shown before the first load";
        ScreenTest::await(controller.load());
        EXPECT_EQ(controller.hideValoresDashboard(), std::optional<bool>(c.hideValores));
        EXPECT_EQ(controller.hideSincronizacaoDesabilitada(), c.hideSincronizacao);
        // The NFC-e notice dismissed on this screen after the load: the toggle keeps it dismissed.
        if (g.appConfig) g.appConfig->hideConfigNotaFiscal = true;
        controller.setHideValoresDashboard();
        // The second load would bring the old mask back if the settings were applied each time.
        ScreenTest::await(controller.load());
        EXPECT_EQ(controller.hideValoresDashboard(), std::optional<bool>(!c.hideValores));
        // Kept in the settings when there are settings.
        EXPECT_EQ(g.salvos.size(), c.config ? 1 : 0);
        if (!g.salvos.isEmpty()) {
            EXPECT_EQ(g.salvos.last().hideValoresDashboard, !c.hideValores);
            EXPECT_TRUE(g.salvos.last().hideConfigNotaFiscal) << "the settings as stored, not as loaded";
        }
    }
}

// The rows sit on both sides of the limit: 94.99 shows nothing, 95.0 shows the notice. NaN must
// not show it either, and has no expected text, so the text check is skipped.
TEST(DashboardControllerTest, TheStorageNoticeIsDueFromNinetyFivePercentUntilClosed) {
    struct Caso {
        double emUso;
        bool devido;
        const char* texto;
    };
    for (const Caso& c : {Caso{94.99, false, "94,99"}, Caso{95.0, true, "95,00"}, Caso{0.0, false, "0,00"},
                          Caso{std::numeric_limits<double>::quiet_NaN(), false, nullptr}}) {
        Gravador g;
        g.armazenamento = c.emUso;
        DashboardController controller(g.passosDoController());
        // Only the measurement is run, so these rows depend on no other step of the load.
        ScreenTest::await(controller.calculaPorcentagemArmazenamento());
        EXPECT_EQ(controller.avisoVisivel(), c.devido) << c.emUso;
        if (c.texto) EXPECT_EQ(controller.porcentagemArmazenamento(), QString::fromLatin1(c.texto));
    }
    Gravador g;
    g.armazenamento = 99.0;
    DashboardController controller(g.passosDoController());
    ScreenTest::await(controller.load());
    ASSERT_TRUE(controller.avisoVisivel());
    controller.fecharAvisoArmazenamento();
    // Measures 99 again, so the value alone would call for the notice; only the remembered closing
    // keeps it away.
    ScreenTest::await(controller.load());
    EXPECT_FALSE(controller.avisoVisivel()) << "closed while the controller lives";
}

// Leaving contingency writes the normal emission and no entry date, then makes it the
// application's, also when confirmed before the load has read the configuration; without a
// configuration it fails and saves nothing.
TEST(DashboardControllerTest, LeavingContingencySavesNormalEmissionThenAppliesIt) {
    // The same controller serves both halves. The failed first attempt leaves it without a
    // configuration, so the second has to read again, which is why "nfeConfig" opens the expected
    // steps.
    Gravador g;
    g.nfeConfig = std::nullopt;
    DashboardController controller(g.passosDoController());
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller.removerNfeConfigEmContingencia()); }),
              QStringLiteral("Configuração da NFC-e não encontrada."));
    EXPECT_TRUE(g.nfeSalvas.isEmpty());

    NfeConfigDto emContingencia;
    emContingencia.tipoEmissaoNfce = EnumTipoEmissaoNfce::contingencia;
    emContingencia.dataHoraEntradaEmContingencia = QDateTime(QDate(2026, 12, 20), QTime(9, 0));
    g.nfeConfig = emContingencia;
    // Drops the record of the failed attempt, so that the comparison covers the second one alone.
    g.passos.clear();
    ScreenTest::await(controller.removerNfeConfigEmContingencia());
    // The order matters: applying before saving would leave the application in normal emission if
    // the save then failed.
    EXPECT_EQ(g.passos, (QStringList{"nfeConfig", "salvarNfe", "aplicarNfe"}));
    ASSERT_EQ(g.nfeSalvas.size(), 1);
    EXPECT_EQ(g.nfeSalvas[0].tipoEmissaoNfce, std::optional<EnumTipoEmissaoNfce>(EnumTipoEmissaoNfce::normal));
    // An invalid date is how a cleared moment of entry reads back.
    EXPECT_FALSE(g.nfeSalvas[0].dataHoraEntradaEmContingencia.isValid());
    EXPECT_EQ(controller.nfeConfigDto()->tipoEmissaoNfce, std::optional<EnumTipoEmissaoNfce>(EnumTipoEmissaoNfce::normal));
}

// Each pair holds the account's own flag and then its Pix at the counter; no pair means no
// settings row. Either flag alone is enough to show the card.
TEST(DashboardControllerTest, TheBalanceCardShowsWithTheAccountOrItsPixAtTheCounter) {
    struct Caso {
        std::optional<std::pair<bool, bool>> conta;
        bool mostra;
    };
    for (const Caso& c : {Caso{std::nullopt, false}, Caso{std::pair{false, false}, false}, Caso{std::pair{true, false}, true},
                          Caso{std::pair{false, true}, true}}) {
        Gravador g;
        // Takes the recorder's steps and replaces only the account's reading, so the rest of the
        // load runs as in the other tests.
        DashboardController::Passos p = g.passosDoController();
        p.contaDigitalConfig = [c]() -> std::optional<ContaDigitalConfigDto> {
            if (!c.conta) return std::nullopt;
            ContaDigitalConfigDto dto;
            dto.habilitado = c.conta->first;
            dto.habilitadoPixPdv = c.conta->second;
            return dto;
        };
        DashboardController controller(std::move(p));
        ScreenTest::await(controller.load());
        EXPECT_EQ(controller.exibirContaDigitalSaldoCard(), c.mostra);
    }
}

}  // namespace dashboard_controller_test
