/*
 * Drives the three totals pages in a window over a test database and reads the result back by
 * object name. abrir() builds a controller from the fixture's services, pushes the page and waits
 * for its loaded totals, while duasSessoes() supplies a closed and an open session with known
 * sums. Two tests hold a share or a print until its page is gone, then let it fail and check that
 * no dialog appears. They depend on the hooks of the sharing environment and of the test printer,
 * which they set before clicking.
 */
#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <future>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/pdv/submodules/fechamento_caixa/components/total_por_forma_pagamento_list_tile.h"
#include "app/modules/pdv/submodules/fechamento_caixa/pages/conferencia_fechamento_caixa_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/pages/fechamento_caixa_busca_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/pages/fechamento_caixa_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/utils/export_target.h"
#include "testing/pdf_command_line_tools.h"

namespace fechamento_caixa_pages_test {

using caixa_database_test::dia;
using F = EnumFormaPagamento;

// The expected texts are written with plain spaces; a non-breaking space (0xA0) in a label would
// make two texts that look alike compare as different.
QString semNbsp(QString texto) { return texto.replace(QChar(0xA0), u' '); }

class FechamentoCaixaPagesTest : public caixa_database_test::CaixaTelaTest {
protected:
    void TearDown() override {
        // The operator is held by a singleton, so the one logged in by the masking test would
        // otherwise still be there for the next test.
        AppController::instance().setOperador(std::nullopt);
        CaixaTelaTest::TearDown();
    }

    // Returns the page once its totals are loaded; the pointer holds until the page is popped. A
    // timeout is recorded as a failure but the page is still returned, since the ASSERT macros
    // can't be used in a function that returns a value.
    FechamentoCaixaPage* abrir(FechamentoCaixaPage::Parametros parametros) {
        auto c = std::make_shared<FechamentoCaixaController>(FechamentoCaixaController::Servicos{
            service, comprovantesCaixa, permissoes, &AppController::instance(), recibos.empresa});
        auto* page = new FechamentoCaixaPage(c, std::move(parametros), &AppController::instance());
        janela->pushPage(page, QStringLiteral("/pdv/fechamento_caixa/totais_caixa"));
        // The rows a rebuild adds show on the next turn of the event loop.
        EXPECT_TRUE(ScreenTest::waitFor(
            [c] { return !c->isLoading() && c->current() && ScreenTest::find(QStringLiteral("Valor Total")); }));
        return page;
    }

    // Reads the amount label inside the row named chave. A missing row or label gives a marker
    // text instead of a null pointer, so the comparison fails with a readable message.
    static QString valor(const QString& chave) {
        auto* label = ScreenTest::find(chave) ? ScreenTest::find(chave)->findChild<QLabel*>(QStringLiteral("Valor")) : nullptr;
        return label ? semNbsp(label->text()) : QStringLiteral("(sem linha)");
    }
    static QString texto(const QString& chave) {
        auto* label = ScreenTest::find<QLabel>(chave);
        // Rich-text captions are compared by what they read, without their markup.
        return label ? semNbsp(label->text()).remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                     : QStringLiteral("(sem texto)");
    }
    // Rows are named by a prefix and the method's displayed name: linha("Pix") looks for
    // "TotalPorFormaPagamento Pix". The result is null if there is no such row.
    static TotalPorFormaPagamentoListTile* linha(const char* forma) {
        return ScreenTest::find<TotalPorFormaPagamentoListTile>(QStringLiteral("TotalPorFormaPagamento ") +
                                                                QString::fromUtf8(forma));
    }

    // Yesterday's closed session and today's open one with cash, a deposit, a withdrawal and a
    // credit-card payment made without a terminal.
    void duasSessoes() {
        // The sums to expect: c1 has a deposit of 40 and a stored cash total of 40. c2 has 100 -
        // 30 + 50 = 120 in cash and 80 by credit card, 200 in all.
        sessao("c1", dia(2, 8), dia(2, 18));
        suprimento(40, dia(2, 9));
        totalFechado("c1", F::dinheiro, 40);
        // Without a closing time the session is open. As the later of the two it is the one a page
        // starts on, and "Btn Anterior" leads from it to c1.
        sessao("c2", dia(3, 8));
        suprimento(100, dia(3, 8, 1));
        // A withdrawal is entered with its minus sign, so it lowers the cash total by plain
        // addition and shows as "-R$ 30,00".
        sangria(-30, dia(3, 9));
        venda("v1", F::dinheiro, 50, dia(3, 10));
        venda("v2", F::cartaoCredito, 80, dia(3, 11));
    }
};

// Covers both ends of the history: the latest session, open, offers closing and no way forward;
// one step back, the closed session shows "Abrir caixa" disabled, because opening is possible only
// from the latest one.
TEST_F(FechamentoCaixaPagesTest, TheWritablePageClosesOnlyTheLatestOpenSessionAndBrowsesBack) {
    duasSessoes();
    FechamentoCaixaPage* page = abrir({.idDispositivo = "d1", .nomeDispositivo = "Caixa 1", .readOnly = false});
    EXPECT_EQ(texto("NomeDispositivo"), "Caixa 1");
    EXPECT_EQ(valor("TotalPorFormaPagamento Dinheiro"), "R$ 120,00");
    EXPECT_EQ(valor("TotalPorOperacao Suprimento"), "R$ 100,00");
    EXPECT_EQ(valor("TotalPorOperacao Sangria"), "-R$ 30,00");
    EXPECT_EQ(valor("TotalPorFormaPagamento Cartão de crédito"), "R$ 80,00");
    // Paid without a terminal: the undefined line carries it, with its information mark.
    auto* indefinido = ScreenTest::find(QStringLiteral("TotalPorOperacao Indefinido"));
    ASSERT_TRUE(indefinido);
    EXPECT_TRUE(indefinido->findChild<QLabel*>(QStringLiteral("Info sem integracao")));
    EXPECT_TRUE(linha("Dinheiro")->habilitado());
    EXPECT_NE(linha("Dinheiro")->findChild<QLabel*>(QStringLiteral("Seta")), nullptr) << "a row that opens has its arrow";
    // There is no Pix movement in the session: the row is listed all the same but can't be opened.
    EXPECT_FALSE(linha("Pix")->habilitado());
    EXPECT_EQ(texto("Valor Total"), "R$ 200,00");
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Btn Fechar caixa")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn Abrir caixa")));
    EXPECT_TRUE(ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Anterior"))->isEnabled());
    EXPECT_FALSE(ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Proximo"))->isEnabled());
    // The page builds the print button in any case and only hides it for an open session, so this
    // check relies on find() passing over hidden widgets.
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("IconBtnImprimir")) == nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("totais_caixa_aberto_1366x768"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Anterior")));
    // Waits for the closing time and the footer button together; both appear only with the rebuild
    // for the closed session.
    ASSERT_TRUE(ScreenTest::waitFor(
        [] { return ScreenTest::find(QStringLiteral("Fechamento")) && ScreenTest::find(QStringLiteral("Btn Abrir caixa")); }));
    EXPECT_EQ(page->controller().current()->base.id, "c1");
    auto* abrirCaixa = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Abrir caixa"));
    ASSERT_TRUE(abrirCaixa);
    EXPECT_FALSE(abrirCaixa->isEnabled());
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn Fechar caixa")));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("IconBtnImprimir")));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("IconBtnCompartilhar")));
    EXPECT_EQ(texto("Valor Total"), "R$ 40,00");
    ScreenTest::saveScreenshot(QStringLiteral("totais_caixa_anterior_1366x768"));
}

// "Compartilhar" of a closed register opens the one-page closing receipt with the PDF reader.
TEST_F(FechamentoCaixaPagesTest, SharingAClosedSessionOpensItsClosingReceipt) {
    duasSessoes();
    abrir({.idDispositivo = "d1"});
    // The page starts on the open session, which has no share button, so the test first steps back
    // to the closed one.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Anterior")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("IconBtnCompartilhar")) != nullptr; }));
    ShareEnvironment& ambiente = ExportTarget::processEnvironment();
    // The environment belongs to the whole process, and openFile below refers to a local list. The
    // copy is put back right after the wait and before the first ASSERT that follows, because a
    // failed ASSERT leaves the test at once.
    const ShareEnvironment antes = ambiente;
    QStringList abertos;
    ambiente.hasScreen = [] { return true; };
    // Answers the sharing question immediately, so no dialog waits for an operator.
    ambiente.askMode = []() -> QCoro::Task<std::optional<EnumSharingMode>> { co_return EnumSharingMode::SO; };
    ambiente.openFile = [&abertos](const QString& caminho) {
        abertos << caminho;
        return true;
    };
    ScreenTest::click(ScreenTest::find(QStringLiteral("IconBtnCompartilhar")));
    const bool aberto = ScreenTest::waitFor([&abertos] { return !abertos.isEmpty(); });
    ambiente = antes;
    ASSERT_TRUE(aberto);
    EXPECT_TRUE(QFileInfo(abertos.first()).fileName().startsWith("fechamento_de_caixa")) << abertos.first().toStdString();
    EXPECT_EQ(pdfInfo(abertos.first()).paginas, 1);
    const QString texto = pdfTexto(abertos.first(), true);
    EXPECT_TRUE(texto.contains("FECHAMENTO DE CAIXA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("TOTAL R$")) << texto.toStdString();
}

// The operator leaves the totals while the receipt is being shared: its failure then has no
// page to tell, and nothing is shown over the page left on screen.
TEST_F(FechamentoCaixaPagesTest, AShareThatFailsAfterThePageWasLeftShowsNothing) {
    duasSessoes();
    FechamentoCaixaPage* page = abrir({.idDispositivo = "d1"});
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Anterior")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("IconBtnCompartilhar")) != nullptr; }));
    ShareEnvironment& ambiente = ExportTarget::processEnvironment();
    const ShareEnvironment antes = ambiente;
    bool perguntado = false;
    ambiente.hasScreen = [] { return true; };
    // Popping the page from inside the question makes sure that the share is under way when the
    // page goes. The answer is held back until the QPointer turns null, so the rest of the share
    // runs without a page.
    ambiente.askMode = [this, page, &perguntado]() -> QCoro::Task<std::optional<EnumSharingMode>> {
        perguntado = true;
        QPointer<FechamentoCaixaPage> aberta(page);
        janela->popPage();
        // The answer comes once the page is gone, on later turns of the event loop.
        // QCoro's own timer wait: its wait on QTimer's signal reads the signal's private
        // argument through a null pointer.
        while (aberta) co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        co_return EnumSharingMode::SO;
    };
    // No PDF reader: the share fails once the page is gone.
    bool abrirPedido = false;
    // Returning false makes the share fail. The flag proves that the flow came this far, so the
    // missing dialog can't be explained by a share that stopped earlier.
    ambiente.openFile = [&abrirPedido](const QString&) {
        abrirPedido = true;
        return false;
    };
    ScreenTest::click(ScreenTest::find(QStringLiteral("IconBtnCompartilhar")));
    QPointer<FechamentoCaixaPage> aberta(page);
    const bool falhou = ScreenTest::waitFor([&perguntado, &aberta, &abrirPedido] {
        return perguntado && !aberta && abrirPedido;
    });
    ASSERT_TRUE(falhou);
    // Lets the event loop run out first; otherwise the search below could find no dialog simply
    // because it had not been shown yet.
    ASSERT_TRUE(ScreenTest::settle());
    ambiente = antes;
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ErrorDialog")), nullptr);
}

TEST_F(FechamentoCaixaPagesTest, AReadOnlyPageHasNoRegisterButton) {
    duasSessoes();
    // Neither readOnly nor a name is given, so the default true applies and no name label is
    // built. Read-only takes away the register button, not the check: the cash row can still be
    // opened.
    abrir({.idDispositivo = "d1"});
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn Fechar caixa")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn Abrir caixa")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("NomeDispositivo")));
    EXPECT_TRUE(linha("Dinheiro")->habilitado());
}

TEST_F(FechamentoCaixaPagesTest, MaskedTotalsHideEveryValueAndTapNothing) {
    duasSessoes();
    // Operator and permission are set before abrir(), because the controller is created and loaded
    // there and the first totals drawn must already be masked.
    AppController::instance().setOperador(operadorLogado("Caixa", EnumFuncaoOperador::caixa));
    PermissoesDto p;
    p.validarVisualizacaoTotaisCaixa = true;
    permissoes->permissoes = p;
    abrir({.readOnly = false});
    EXPECT_EQ(valor("TotalPorFormaPagamento Dinheiro"), "R$ •••••");
    EXPECT_EQ(valor("TotalPorOperacao Suprimento"), "R$ •••••");
    EXPECT_EQ(texto("Valor Total"), "R$ •••••");
    // The same row is enabled with the same sessions when totals are visible, so the masking alone
    // closes it.
    EXPECT_FALSE(linha("Dinheiro")->habilitado());
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("IconBtnVisualizarTotaisCaixa")));
    ScreenTest::saveScreenshot(QStringLiteral("totais_caixa_mascarado_1366x768"));
}

// Without any session the controller still has a current one, which abrir() waits for: its opening
// time is null, shown as "-", and its total is zero. With no later session and no open register,
// "Abrir caixa" is enabled.
TEST_F(FechamentoCaixaPagesTest, ADeviceWithoutSessionOffersToOpenInPortrait) {
    janela->resize(ScreenTest::kPortrait);
    abrir({.readOnly = false});
    EXPECT_EQ(texto("Abertura"), "Abertura: -");
    EXPECT_EQ(texto("Valor Total"), "R$ 0,00");
    auto* abrirCaixa = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Abrir caixa"));
    ASSERT_TRUE(abrirCaixa);
    EXPECT_TRUE(abrirCaixa->isEnabled());
    ScreenTest::saveScreenshot(QStringLiteral("totais_caixa_sem_sessao_768x1280"));
}

TEST_F(FechamentoCaixaPagesTest, TheCheckPageListsTheLinesOrSaysThereAreNone) {
    duasSessoes();
    // Relies on the open session from duasSessoes(), as the result is dereferenced straight away.
    const FechamentoCaixaDto caixa = *service->getCurrent("d1");
    auto conferencia = std::make_shared<ConferenciaFechamentoCaixaController>(recibos.empresa, comprovantesCaixa);
    janela->pushPage(new ConferenciaFechamentoCaixaPage(conferencia, caixa, F::dinheiro, "Caixa 1"),
                     QStringLiteral("/pdv/fechamento_caixa/conferencia_fechamento_caixa"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Lista Operacoes")); }));
    // The three cash lines are the deposit of 100, the withdrawal of 30 and the sale of 50; the
    // card sale isn't among them.
    EXPECT_EQ(conferencia->operacoes().size(), 3);
    ScreenTest::saveScreenshot(QStringLiteral("conferencia_caixa_1366x768"));

    // The second page needs its own controller: the constructor calls setInfo(), which on a shared
    // one would replace the data of the page underneath.
    auto vazia = std::make_shared<ConferenciaFechamentoCaixaController>(recibos.empresa, comprovantesCaixa);
    janela->pushPage(new ConferenciaFechamentoCaixaPage(vazia, caixa, F::pix, "Caixa 1"),
                     QStringLiteral("/pdv/fechamento_caixa/conferencia_fechamento_caixa"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("NenhumRegistroWidget")); }));
    EXPECT_EQ(texto("NenhumRegistroWidget"), "Nenhuma operação realizada com a forma de pagamento selecionada.");
}

// The operator leaves the cash check while it prints, and the print then finds no printer: its
// failure has no page to tell, and nothing is shown over the page left on screen.
TEST_F(FechamentoCaixaPagesTest, APrintThatFailsAfterTheCheckPageWasLeftShowsNothing) {
    duasSessoes();
    const FechamentoCaixaDto caixa = *service->getCurrent("d1");
    auto conferencia = std::make_shared<ConferenciaFechamentoCaixaController>(recibos.empresa, comprovantesCaixa);
    auto* page = new ConferenciaFechamentoCaixaPage(conferencia, caixa, F::dinheiro, "Caixa 1");
    janela->pushPage(page, QStringLiteral("/pdv/fechamento_caixa/conferencia_fechamento_caixa"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("IconBtnImprimir")) != nullptr; }));
    // The print holds at the printer's settings until the page is gone.
    std::atomic<bool> imprimindo{false};
    std::promise<void> deixada;
    // With no printer settings the print fails, but only after aoLer has let it go on.
    recibos.impressora->dados.reset();
    // A shared future lets the lambda be copied and lets it wait again without blocking if the
    // settings are read more than once after the release.
    recibos.impressora->aoLer = [&imprimindo, saida = deixada.get_future().share()] {
        imprimindo = true;
        saida.wait();
    };
    ScreenTest::click(ScreenTest::find(QStringLiteral("IconBtnImprimir")));
    ASSERT_TRUE(ScreenTest::waitFor([&imprimindo] { return imprimindo.load(); }));
    QPointer<ConferenciaFechamentoCaixaPage> aberta(page);
    janela->popPage();
    const bool saiu = ScreenTest::waitFor([&aberta] { return !aberta; });
    // Releases the print whether or not the page went away; the outcome of the wait is checked
    // only afterwards, so a failed check doesn't come before the release.
    deixada.set_value();
    ASSERT_TRUE(saiu);
    ASSERT_TRUE(ScreenTest::settle());
    // The hook refers to locals of this test, so it is taken off once the print has ended and
    // before they go out of scope.
    recibos.impressora->aoLer = nullptr;
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ErrorDialog")), nullptr);
}

TEST_F(FechamentoCaixaPagesTest, TheDeviceSelectionSortsNamesAndMarksThisDevice) {
    for (const auto& [id, nome] : QList<QPair<QString, QVariant>>{
             {"d2", "balcão"}, {"d1", "Caixa 2"}, {"d3", "Ágata"}, {"d4", ""}})
        db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo) VALUES (?, ?, ?)",
                      {"x" + id, nome, id});
    // The answer the controller gets from its second argument: true makes it list the devices,
    // false makes it hand over to this device's totals.
    bool ativada = true;
    QStringList destinos;
    auto c = std::make_shared<FechamentoCaixaBuscaController>(std::make_shared<DispositivoClienteRepositoryLocal>(),
                                                              [&ativada] { return ativada; }, [] { return QStringLiteral("d1"); });
    auto anotar = [&destinos](const FechamentoCaixaBuscaController::Destino& d) {
        destinos << d.rota + " " + d.argumentos.value("id_dispositivo").toString() + " " +
                        d.argumentos.value("nome_dispositivo").toString();
    };
    // One function serves as both substituir and abrir, so destinos records where the page wanted
    // to go but not by which of the two.
    auto* page = new FechamentoCaixaBuscaPage(c, {anotar, anotar});
    janela->pushPage(page, QStringLiteral("/pdv/fechamento_caixa/"));
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->lista()->count() == 4; }));
    QStringList nomes;
    for (int i = 0; i < page->lista()->count(); ++i) nomes << page->lista()->item(i)->text().trimmed();
    // By character code the order would be Caixa 2, balcão, Ágata. The expected one ignores case
    // and places the accented letter with its plain form. The mark goes to d1, the id that the
    // third argument returns.
    EXPECT_EQ(nomes, (QStringList{"", "Ágata", "balcão", "Caixa 2  (Meu Dispositivo)"}));
    ScreenTest::saveScreenshot(QStringLiteral("dispositivos_caixa_1366x768"));
    // Row 1 is Ágata, which was inserted as d3, so this also checks that a row still leads to its
    // own device after sorting.
    ScreenTest::clickRow(page->lista(), page->lista()->model()->index(1, 0));
    EXPECT_EQ(destinos, (QStringList{"/pdv/fechamento_caixa/totais_caixa_dispositivos d3 Ágata"}));

    // Without a centralised base the page hands over to this device's totals.
    ativada = false;
    // The first page's entry would satisfy the wait below at once; cleared, only the new page can
    // fill the list.
    destinos.clear();
    auto* sozinho = new FechamentoCaixaBuscaPage(
        std::make_shared<FechamentoCaixaBuscaController>(std::make_shared<DispositivoClienteRepositoryLocal>(),
                                                         [&ativada] { return ativada; }, [] { return QStringLiteral("d1"); }),
        {anotar, anotar});
    janela->pushPage(sozinho, QStringLiteral("/pdv/fechamento_caixa/"));
    ASSERT_TRUE(ScreenTest::waitFor([&destinos] { return !destinos.isEmpty(); }));
    // The text ends in a space because anotar writes the separator even when the destination
    // carries no device name.
    EXPECT_EQ(destinos, (QStringList{"/pdv/fechamento_caixa/totais_caixa d1 "}));
}

}  // namespace fechamento_caixa_pages_test
