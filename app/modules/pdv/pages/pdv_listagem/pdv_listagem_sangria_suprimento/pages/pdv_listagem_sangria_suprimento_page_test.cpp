/*
 * Drives the withdrawals and deposits page from its widgets down to the database. Each test
 * inserts rows with SQL, opens the page through abrir, finds widgets by object name and clicks
 * them, then reads the outcome from the balance label, the shared controller or the tables. The
 * controller belongs to the fixture, so a test can see its state while the page runs on it.
 * Searches finish asynchronously, so an expectation on the list comes after a wait.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/pdv/components/listagem_filtrada/testdata/espera_da_listagem.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/pages/pdv_listagem_sangria_suprimento_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "testing/flow_testing.h"

namespace pdv_listagem_sangria_suprimento_page_test {

using caixa_database_test::dia;

// Money texts may carry a no-break space (0xA0) after the currency sign. Turning it into a plain
// one lets them be compared with ordinary literals.
QString semNbsp(QString texto) { return texto.replace(QChar(0xA0), u' '); }

class ListagemPageTest : public caixa_database_test::CaixaTelaTest {
protected:
    void SetUp() override {
        CaixaTelaTest::SetUp();
        // The same id that movimento writes in id_dispositivo, so the inserted rows count as
        // recorded on this device.
        AppController::instance().baseCentralizada().setIdDispositivo(QStringLiteral("d1"));
        // The store's first operator is its administrator; the cashier of the operations comes next.
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('adm', 'Dono', 'dono', 'x', 0)");
        // The id 'op1' is the one the cashier test logs in with and writes on its withdrawal.
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('op1', 'Caixa', 'caixa', 'x', 1)");
    }
    void TearDown() override {
        // The operator and the centralised base flag live in the AppController singleton, which
        // outlasts each test. Without this reset a logged-in cashier or an active base would leak
        // into the next test.
        AppController::instance().setOperador(std::nullopt);
        AppController::instance().baseCentralizada().setAtivada(false);
        CaixaTelaTest::TearDown();
    }

    // Inserts one operation straight into its table. The value is signed: withdrawals are passed
    // as negative numbers and deposits as positive ones. Without `deletado` the operation stands,
    // and a null `observacao` is stored as NULL. No operator is written, so a test that needs one
    // sets it afterwards.
    void movimento(const QString& tabela, const QString& id, double valor, const QDateTime& quando,
                   const QDateTime& deletado = {}, const QString& observacao = {}) {
        // The table name fills both places of %1, so "sangria" gives the table sangria and its key
        // id_sangria. The remaining values are bound.
        db()->execute(QStringLiteral("INSERT INTO %1 (id_%1, data_hora_criado, data_hora_deletado, valor, id_dispositivo, "
                                     "observacao) VALUES (?, ?, ?, ?, 'd1', ?)")
                          .arg(tabela),
                      {id, BaseDtoTime::toColumn(quando), BaseDtoTime::toColumn(deletado), valor,
                       observacao.isNull() ? QVariant() : QVariant(observacao)});
    }

    // Opens the page over the fixture's controller and returns once its first search has ended.
    // Rows, permissions and the operator must be in place before the call, as that search reads
    // them.
    PdvListagemSangriaSuprimentoPage* abrir() {
        auto* page = new PdvListagemSangriaSuprimentoPage(listagem, {std::make_shared<DispositivoClienteRepositoryLocal>()},
                                                          &AppController::instance());
        janela->pushPage(page, QStringLiteral("/pdv/buscar/buscar_sangrias_suprimentos"));
        // The first search runs a turn after the page shows.
        ScreenTest::waitFor([] { return false; }, 300);
        // This wait alone could pass before the search has even begun, when `filtrando` is still
        // false. That is why the fixed pause comes first.
        EXPECT_TRUE(ScreenTest::waitFor([this] { return !listagem->filtrando(); }));
        return page;
    }

    // Declared before `listagem`, whose initialiser calls consulta.executor(): members are built
    // in the order of declaration.
    ConsultaRetida consulta;
    std::shared_ptr<PdvListagemSangriaSuprimentoController> listagem =
        std::make_shared<PdvListagemSangriaSuprimentoController>(PdvListagemSangriaSuprimentoController::Servicos{
            std::make_shared<SangriaService>(std::make_shared<SangriaRepositoryLocal>()),
            std::make_shared<SuprimentoService>(std::make_shared<SuprimentoRepositoryLocal>()), service,
            &AppController::instance(), comprovantesCaixa, permissoes, recibos.empresa, consulta.executor()});
};

// Day 3 is the day on screen. The deposit of day 2 stays out, while the cancelled one of day 3 is
// still listed, which makes three operations.
TEST_F(ListagemPageTest, TodaysOperationsWithTheirBalanceAndTheCancelledOneStruckThrough) {
    movimento("sangria", "sg1", -50, dia(3, 9), {}, QStringLiteral("Malote do banco"));
    movimento("suprimento", "sp1", 80, dia(3, 10));
    movimento("suprimento", "sp2", 20, dia(3, 11), dia(3, 11, 5));
    movimento("suprimento", "ontem", 500, dia(2, 11));
    abrir();
    EXPECT_EQ(listagem->operacoes().size(), 3);
    EXPECT_EQ(semNbsp(ScreenTest::find<QLabel>(QStringLiteral("Saldo"))->text()), "R$ 50,00");
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Btn Exportar PDF")));
    // No operator is logged in here, so the totals need no eye button and the export is offered.
    // The cashier test below expects the opposite of both.
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("IconBtnVisualizarTotaisCaixa")));
    ScreenTest::saveScreenshot(QStringLiteral("sangrias_suprimentos_1366x768"));
    // From 992 pixels on the filters stand beside the list.
    janela->resize(1024, 768);
    // The new width has to reach the layout before the panel's visibility is checked.
    ASSERT_TRUE(ScreenTest::settle());
    QWidget* painel = ScreenTest::find(QStringLiteral("FiltrosWidget"));
    ASSERT_TRUE(painel && painel->isVisible());
    EXPECT_FALSE(painel->findChild<QWidget*>(QStringLiteral("BtnFecharFiltros"))->isVisible());
    ScreenTest::saveScreenshot(QStringLiteral("sangrias_suprimentos_1024x768"));

    // Choosing a chip only changes the filter; the button applies it. The list then goes from
    // three operations to the single withdrawal, whose balance is its own -50.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Operações Sangrias")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return listagem->operacoes().size() == 1; }));
    EXPECT_EQ(semNbsp(ScreenTest::find<QLabel>(QStringLiteral("Saldo"))->text()), "-R$ 50,00");
}

TEST_F(ListagemPageTest, SearchingAndExportingWaitOverTheWholePageWithTheRowsFoundBefore) {
    movimento("sangria", "sg1", -50, dia(3, 9));
    PdvListagemSangriaSuprimentoPage* page = abrir();
    // Handed over as a function so that the shared check can start the export itself at the moment
    // it needs.
    const auto exportarPdf = [] { ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Exportar PDF"))); };
    verificarEsperaDaListagem(page, consulta, QStringLiteral("Lista Sangrias Suprimentos"),
                              QStringLiteral("Buscando sangrias/suprimentos"), exportarPdf,
                              QStringLiteral("sangrias_suprimentos"));
}

TEST_F(ListagemPageTest, ACashierSeesOnlyHisOwnOperationsMaskedUntilTheEye) {
    AppController::instance().setOperador(operadorLogado("Caixa", EnumFuncaoOperador::caixa, "op1"));
    PermissoesDto p;
    // With this permission on, the cashier's totals stay masked and the eye button appears.
    p.validarVisualizacaoTotaisCaixa = true;
    permissoes->permissoes = p;
    movimento("sangria", "sg1", -50, dia(3, 9));
    // There is no WHERE, so the order matters: it runs while sg1 is the only withdrawal, and the
    // deposit inserted next keeps no operator. That deposit is the one the cashier must not see.
    db()->execute("UPDATE sangria SET id_operador = 'op1'");
    movimento("suprimento", "sp1", 80, dia(3, 10));  // someone else's
    abrir();
    auto* operador = ScreenTest::find<QLineEdit>(QStringLiteral("OperadorBuscaWidget"));
    ASSERT_TRUE(operador);
    EXPECT_FALSE(operador->isEnabled());
    EXPECT_EQ(operador->text(), "Caixa");
    EXPECT_EQ(ScreenTest::find<OperadorBuscaWidget>(QStringLiteral("OperadorBuscaWidget Widget"))->busca()->clearButton(),
              nullptr)
        << "no way to clear his own name";
    EXPECT_EQ(listagem->operacoes().size(), 1);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Saldo"))->text(), "R$ •••••");
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("IconBtnVisualizarTotaisCaixa")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn Exportar PDF")));
}

TEST_F(ListagemPageTest, WithSeveralDevicesInTheCentralisedBaseTheDeviceBoxNarrowsTheList) {
    movimento("sangria", "sg1", -50, dia(3, 9));
    movimento("sangria", "sg2", -30, dia(3, 10));
    // movimento writes 'd1' on every row, so the second withdrawal is moved to the other device
    // here.
    db()->execute("UPDATE sangria SET id_dispositivo = 'd2' WHERE id_sangria = 'sg2'");
    db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo) VALUES ('r1', 'Balcão', 'd1')");
    // With one device there is nothing to choose between.
    PdvListagemSangriaSuprimentoPage* page = abrir();
    EXPECT_FALSE(page->findChild<DispositivoBuscaWidget*>()->isVisible());
    // The first page leaves the window before another is opened over the same controller.
    janela->popPage();

    db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo) VALUES ('r2', 'Caixa 2', 'd2')");
    // Set before the page opens, together with the second device: the device box is expected only
    // with both in place.
    AppController::instance().baseCentralizada().setAtivada(true);
    page = abrir();
    EXPECT_EQ(listagem->operacoes().size(), 2);
    ASSERT_TRUE(page->findChild<DispositivoBuscaWidget*>()->isVisible());
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("OperadorBuscaWidget"))->isEnabled()) << "an administrator picks anyone";
    ScreenTest::saveScreenshot(QStringLiteral("sangrias_suprimentos_dispositivos_1366x768"));

    // The operations are those recorded on the device chosen, by its centralised-base id.
    DispositivoClienteDto caixa2(QStringLiteral("d2"), QStringLiteral("Caixa 2"));
    // The device has two ids: 'd2' is the one the operations carry and 'r2' is the key of its own
    // record. The DTO needs both, as a row read from the table would have.
    caixa2.base = BaseDtoFields{QStringLiteral("r2"), {}, {}, {}};
    page->dispositivoBusca().setDispositivo(caixa2);
    EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("DispositivoBuscaWidget"))->text(), "Caixa 2");
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    // Only sg2 was moved to 'd2', so one operation of -30 remains.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return listagem->operacoes().size() == 1; }));
    EXPECT_EQ(semNbsp(ScreenTest::find<QLabel>(QStringLiteral("Saldo"))->text()), "-R$ 30,00");
}

TEST_F(ListagemPageTest, NoOperationSaysSoInPortrait) {
    // Resized before opening, so the page is laid out in portrait from the start.
    janela->resize(ScreenTest::kPortrait);
    abrir();
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("NenhumRegistroWidget")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn Exportar PDF")));
    ScreenTest::saveScreenshot(QStringLiteral("sangrias_suprimentos_vazio_768x1280"));

    // The filters open as a drawer with its close button and shut once applied.
    ASSERT_TRUE(ScreenTest::find(QStringLiteral("BtnFiltros")));
    QWidget* painel = ScreenTest::find(QStringLiteral("FiltrosWidget"));
    // Before the drawer is first opened the panel may be absent or merely hidden, and both are
    // accepted. It is looked up again after the click for the same reason.
    EXPECT_FALSE(painel && painel->isVisible());
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltros")));
    painel = ScreenTest::find(QStringLiteral("FiltrosWidget"));
    ASSERT_TRUE(painel && painel->isVisible());
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("BtnFecharFiltros"))->isVisible());
    ScreenTest::saveScreenshot(QStringLiteral("sangrias_suprimentos_filtros_768x1280"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Operações Suprimentos")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    EXPECT_FALSE(painel->isVisible());
    // The list is empty before and after, so its size cannot tell when the search ended; the
    // `filtrando` flag can.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !listagem->filtrando(); }));
    // The report title follows the kind chosen: with only deposits selected it names only them.
    EXPECT_EQ(listagem->relatorio().title, "Suprimentos");
}

TEST_F(ListagemPageTest, TheDetailsCancelAWithdrawalWithItsReason) {
    sessao("c1", dia(3, 8));
    movimento("sangria", "sg1", -50, dia(3, 9), {}, QStringLiteral("Malote"));
    PdvListagemSangriaSuprimentoPage* page = abrir();
    // The handlers are registered before abrirDetalhes is awaited, because the dialogs open one
    // after another inside that await and nothing else could answer them.
    ScreenTest::whenShown(QStringLiteral("DetalhesSangriaSuprimento"), [](QWidget*) {
        ScreenTest::saveScreenshot(QStringLiteral("detalhes_sangria_1366x768"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Excluir")));
    });
    ScreenTest::whenShown(QStringLiteral("DialogMotivoCancelamentoSangriaSuprimento"), [](QWidget*) {
        // The spaces around the reason are deliberate: the query at the end expects it stored
        // trimmed, as 'erro'.
        ScreenTest::type(ScreenTest::find(QStringLiteral("TextForm Motivo do cancelamento")), QStringLiteral("  erro  "));
        ScreenTest::saveScreenshot(QStringLiteral("motivo_cancelamento_1366x768"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    // Nobody logged in counts as an administrator: a confirmation, no authorisation.
    ScreenTest::whenShown(QStringLiteral("btn confirmar"), [](QWidget* botao) { ScreenTest::click(botao); });
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [](QWidget*) {
        // The closing button exists before it can be used, so the click waits until it is enabled.
        ASSERT_TRUE(ScreenTest::waitFor([] {
            auto* ok = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
            return ok && ok->isEnabled();
        }));
        ScreenTest::saveScreenshot(QStringLiteral("cancelar_sangria_1366x768"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn fechar step")));
    });
    ScreenTest::await(page->abrirDetalhes(0));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(count("SELECT COUNT(*) FROM sangria WHERE data_hora_deletado IS NOT NULL AND motivo_exclusao = 'erro'"), 1);
    // Closing the details searches again, and a cancelled withdrawal stays in the list. The first
    // row is therefore still sg1, now cancelled.
    EXPECT_TRUE(listagem->operacoes().first().cancelada());
}

}  // namespace pdv_listagem_sangria_suprimento_page_test
