/*
 * Drives the home screen's pieces as a user would: each test puts a piece in a real window, loads
 * its controller, clicks, and checks texts, visibility and the routes asked for. Hand-written
 * services supply the figures, and a route callback records each path instead of opening a screen,
 * or throws to play a screen that cannot open. The cards, the alert panel and the notice share one
 * fixture, while the tax-data card has its own, with a server double and a recorder in place of
 * the browser. Pauses between taps matter, because a tap that comes too soon after another is
 * dropped.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/configuracoes_pendentes_nfe/services/configuracoes_pendentes_nfe_service.h"
#include "app/modules/dashboard/components/aviso_config_nfce_pendente.h"
#include "app/modules/dashboard/components/dashboard_alertas.h"
#include "app/modules/dashboard/components/dashboard_card_item.h"
#include "app/modules/dashboard/components/dashboard_cards.h"
#include "app/modules/dashboard/components/dorvak_card.h"
#include "app/modules/dashboard/controllers/aviso_config_nfce_pendente_controller.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/controllers/dorvak_card_controller.h"
#include "app/modules/dashboard/controllers/totais_caixa_atual_card_controller.h"
#include "app/modules/dashboard/controllers/total_a_receber_card_controller.h"
#include "app/modules/dashboard/controllers/total_vendas_hoje_card_controller.h"
#include "app/modules/dashboard/services/i_dashboard_service.h"
#include "app/modules/dashboard/testdata/dorvak_card_database_test.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/logger.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"
#include "testing/url_handler_recorder.h"

namespace dashboard_cards_test {

// Supplies the counts and totals for both the cards and the alert panel. The totals are fixed,
// while the three counts start at zero and are set by the test that needs them.
class Figuras : public IDashboardService {
public:
    int getQtdProdutosComEstoqueMenorMinimo() const override { return estoque; }
    int getQtdNotasContingenciaOffline(const QString&) const override { return notas; }
    int getQtdProdutosNcmInvalido() const override { return ncm; }
    // Count first, then amount: the card must read "4 parcelas em aberto" and R$ 1.234,50.
    TotalAReceber getTotalAReceber() const override { return {4, 1234.5}; }
    TotalVendasHoje getTotalVendasHoje() const override {
        // Lets a test turn a working card into a failed one by flipping the flag and loading
        // again.
        if (falhar) throw AppException(QStringLiteral("Banco de dados indisponível."));
        return {3, 99.9};
    }
    // Atomic because a test changes it after loads have run, and this keeps the change well
    // defined even if a load reads it from another thread. The plain counts below are set before
    // their controller exists.
    std::atomic<bool> falhar{false};
    int estoque = 0;
    int notas = 0;
    int ncm = 0;
};

// The device's latest cash session as a test sets it.
class Caixas : public IFechamentoCaixaService {
public:
    // Gives the same session whatever device is asked for. The overrides that follow with empty
    // results are there only to satisfy the interface.
    std::optional<FechamentoCaixaDto> getCurrent(const QString&) override { return atual; }
    FechamentoCaixaDto abrirCaixa(const QString&, const QDateTime&, double) override { return {}; }
    FechamentoCaixaDto fecharCaixa(const QString&) override { return {}; }
    bool getPostDated(const QString&) override { return false; }
    std::optional<FechamentoCaixaDto> getPrevious(const QString&, const QString&) override { return std::nullopt; }
    std::optional<FechamentoCaixaDto> getNext(const QString&, const QString&) override { return std::nullopt; }
    void validarCaixaAberto() override {}
    bool temCaixaAberto(const QString&) override { return atual && atual->aberto(); }
    std::optional<FechamentoCaixaDto> atual;
};

// Builds a session with two payment forms, 10.0 and 20.5, so the card's total must be their sum,
// 30.50. A null closing time stands for a session still open.
FechamentoCaixaDto sessao(const QDateTime& abertura, const QDateTime& fechamento) {
    FechamentoCaixaDto caixa;
    caixa.dataAbertura = abertura;
    caixa.dataFechamento = fechamento;
    for (double valor : {10.0, 20.5}) {
        FechamentoCaixaFormaPagamentoDto forma;
        forma.valor = valor;
        caixa.fechamentoCaixaFormaPagamentos << forma;
    }
    return caixa;
}

// Shows `pedaco` inside a window of its own, as the home screen holds it: a piece that hides
// itself stays hidden.
std::unique_ptr<QWidget> naJanela(QWidget* pedaco, QSize tamanho) {
    // The layout makes the window the parent of the piece, so destroying the window deletes it.
    // That is why callers create the piece with a plain new and keep only the window.
    auto janela = std::make_unique<QWidget>();
    auto* coluna = new QVBoxLayout(janela.get());
    coluna->addWidget(pedaco);
    coluna->addStretch(1);
    ScreenTest::showAt(janela.get(), tamanho);
    return janela;
}

// A pause longer than the guard against double taps, so the next tap counts.
void depoisDoToqueDuplo() { ScreenTest::waitFor([] { return false; }, 450); }

class DashboardCardsTest : public AppDatabaseTest {
protected:
    // Builds the strip in a fresh window and loads the three controllers, so figures set on the
    // doubles before the call are the ones shown. Calling it again destroys the earlier window and
    // its cards, and pointers taken from them must not be used afterwards. The controllers
    // themselves live on from one call to the next.
    DashboardCards* montar(QSize tamanho = ScreenTest::kLandscape) {
        janela = std::make_unique<QWidget>();
        auto* coluna = new QVBoxLayout(janela.get());
        // The first controller, the digital account's, is null, so that card is never created in
        // these tests.
        cards = new DashboardCards({nullptr, vendas, caixa, receber}, app,
                                   [this](const QString& caminho, const QVariantMap& argumentos) -> QCoro::Task<> {
                                       // Keeps the path and the arguments and finishes at once, so
                                       // no screen is opened.
                                       abertos << caminho;
                                       ultimosArgumentos = argumentos;
                                       co_return;
                                   });
        coluna->addWidget(cards);
        coluna->addStretch(1);
        ScreenTest::showAt(janela.get(), tamanho);
        // The casts give the list a single element type; the three controllers share only their
        // base class.
        for (DashboardCardItemController* c : {static_cast<DashboardCardItemController*>(vendas.get()),
                                               static_cast<DashboardCardItemController*>(caixa.get()),
                                               static_cast<DashboardCardItemController*>(receber.get())})
            ScreenTest::await(c->load());
        return cards;
    }
    DashboardCardItem* card(const char* key) { return cards->card(QString::fromLatin1(key)); }

    std::shared_ptr<Figuras> figuras = std::make_shared<Figuras>();
    std::shared_ptr<Caixas> caixas = std::make_shared<Caixas>();
    std::shared_ptr<TotalVendasHojeCardController> vendas = std::make_shared<TotalVendasHojeCardController>(figuras, nullptr);
    std::shared_ptr<TotaisCaixaAtualCardController> caixa =
        std::make_shared<TotaisCaixaAtualCardController>(caixas, [] { return QStringLiteral("dev"); });
    std::shared_ptr<TotalAReceberCardController> receber = std::make_shared<TotalAReceberCardController>(figuras, nullptr);
    AppController app;
    // Declared after the controller and the app, so it is destroyed before them: the cards hold
    // the app by reference and must not outlive it.
    std::unique_ptr<QWidget> janela;
    DashboardCards* cards = nullptr;
    QStringList abertos;
    QVariantMap ultimosArgumentos;
};

// Each card's amount and line; hidden values mask every amount and leave the lines.
TEST_F(DashboardCardsTest, CardsShowTheirFiguresAndHiddenValuesMaskOnlyTheAmounts) {
    struct Caso {
        const char* nome;
        std::optional<FechamentoCaixaDto> sessao;
        const char* valor;
        const char* linha;
    };
    // These two moments give the expected texts "01/03/26 08:05" and "01/03/26 18:30": day first,
    // two-digit year, no seconds.
    const QDateTime abertura(QDate(2026, 3, 1), QTime(8, 5));
    const QDateTime fechamento(QDate(2026, 3, 1), QTime(18, 30));
    const Caso casos[] = {
        {"nenhum caixa", std::nullopt, "R$\u00a00,00", "Nenhum caixa aberto"},
        {"caixa aberto", sessao(abertura, {}), "R$\u00a030,50", "01/03/26 08:05"},
        {"caixa fechado", sessao(abertura, fechamento), "R$\u00a030,50", "01/03/26 08:05 até 01/03/26 18:30"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Has to come before montar(), which is where the session is read.
        caixas->atual = c.sessao;
        montar();
        EXPECT_EQ(card("TotaisCaixaAtualCard")->valorMostrado(), QString::fromUtf8(c.valor));
        EXPECT_EQ(card("TotaisCaixaAtualCard")->subtituloMostrado(), QString::fromUtf8(c.linha));
    }
    // The sales and receivables figures do not depend on the session, so checking them once, after
    // the last case, is enough.
    EXPECT_EQ(card("TotalVendasHojeCard")->valorMostrado(), QStringLiteral(u"R$\u00a099,90"));
    EXPECT_EQ(card("TotalVendasHojeCard")->subtituloMostrado(), QStringLiteral("Hoje - 3 vendas realizadas"));
    EXPECT_EQ(card("TotalAReceberCard")->valorMostrado(), QStringLiteral(u"R$\u00a01.234,50"));
    EXPECT_EQ(card("TotalAReceberCard")->subtituloMostrado(), QStringLiteral("4 parcelas em aberto"));
    EXPECT_EQ(cards->card(QStringLiteral("ContaDigitalSaldoCard")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_cards"));

    // The strip from the last case, the closed session, is still standing, which is why its line
    // is expected with both times further down.
    cards->setValoresOcultos(true);
    for (const char* key : {"TotalVendasHojeCard", "TotaisCaixaAtualCard", "TotalAReceberCard"})
        EXPECT_EQ(card(key)->valorMostrado(), QStringLiteral("R$ •••••")) << key;
    EXPECT_EQ(card("TotalVendasHojeCard")->subtituloMostrado(), QStringLiteral("Hoje - 3 vendas realizadas"));
    EXPECT_EQ(card("TotaisCaixaAtualCard")->subtituloMostrado(), QStringLiteral("01/03/26 08:05 até 01/03/26 18:30"));
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_cards_ocultos"));
    // Showing the values again needs no new load: the card redraws from the figures its controller
    // already holds.
    cards->setValoresOcultos(false);
    EXPECT_EQ(card("TotalVendasHojeCard")->valorMostrado(), QStringLiteral(u"R$\u00a099,90"));

    // The same card now fails its next load. Its amount label still exists but sits on a page that
    // is not showing, so the check is on visibility and not on the label being absent.
    figuras->falhar = true;
    ScreenTest::await(vendas->load());
    QWidget* erro = cards->findChild<QWidget*>(QStringLiteral("TotalVendasHojeCard erro"));
    QWidget* valor = cards->findChild<QWidget*>(QStringLiteral("TotalVendasHojeCard valor"));
    ASSERT_TRUE(erro && valor);
    EXPECT_TRUE(erro->isVisible());
    EXPECT_FALSE(valor->isVisible());
}

// Wider than 800 the cards wrap two to a row; at 800 they stand in one scrolling row.
TEST_F(DashboardCardsTest, TwoColumnsOnlyInAWindowWiderThan800) {
    // 800 and 801 pin both sides of the limit; 1366 and 768 stand for widths well clear of it.
    // Each width gets a new strip, so this checks the first arrangement at each size and not the
    // move from one to the other.
    for (const auto& [largura, duas] : {std::pair{800, false}, std::pair{801, true}, std::pair{1366, true}, std::pair{768, false}}) {
        SCOPED_TRACE(largura);
        montar(QSize(largura, 600));
        EXPECT_EQ(cards->duasColunas(), duas);
        if (duas) {
            // Edge to edge of the piece: the home screen's column gives the margins.
            const int esperada = (cards->width() - 12) / 2;
            EXPECT_NEAR(card("TotalVendasHojeCard")->width(), esperada, 1);
        } else {
            // The sales card has no second amount, so in the row it keeps the narrower width, 220.
            EXPECT_EQ(card("TotalVendasHojeCard")->width(), DashboardCardItem::kLargura);
        }
    }
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_cards_768"));
}

// The sales card opens today's sales report, flagged as opened from the home screen; a second
// tap within 400 ms opens nothing more; the receivables card opens the receivables report.
TEST_F(DashboardCardsTest, TapsOpenTheReportsBehindTheFiguresOnce) {
    montar();
    // Waits out the double-tap guard, so the first click below counts whatever was tapped before
    // it.
    depoisDoToqueDuplo();
    ScreenTest::click(card("TotalVendasHojeCard"));
    // Follows at once, inside the guard's 400 ms, so the list of opened paths must still hold a
    // single entry.
    ScreenTest::click(card("TotalVendasHojeCard"));
    EXPECT_EQ(abertos, QStringList{QStringLiteral("/relatorios/vendas")});
    EXPECT_EQ(ultimosArgumentos.value(QStringLiteral("filtro_periodo")), QVariant(0)) << "today";
    EXPECT_TRUE(app.relatorioAbertoPeloDashboard());

    // Cleared so that the check after the next tap proves the receivables card sets the flag
    // itself.
    app.setRelatorioAbertoPeloDashboard(false);
    depoisDoToqueDuplo();
    ScreenTest::click(card("TotalAReceberCard"));
    EXPECT_EQ(abertos.last(), QStringLiteral("/relatorios/contas_receber"));
    EXPECT_TRUE(app.relatorioAbertoPeloDashboard());
    depoisDoToqueDuplo();
    ScreenTest::click(card("TotaisCaixaAtualCard"));
    EXPECT_EQ(abertos.last(), QStringLiteral("/pdv/fechamento_caixa/totais_caixa"));
}

// The alert panel with counts 1, 0 and 2500: two alerts, no pending-documents line.
TEST_F(DashboardCardsTest, TheAlertPanelShowsOnlyLinesAboveZeroWithTheirCaps) {
    // Separate figures for the panel: 1 checks the singular "1 Produto", 2500 the cap "999+
    // Produtos", and the count of pending documents, left at zero, the hidden line.
    auto alertasFiguras = std::make_shared<Figuras>();
    alertasFiguras->estoque = 1;
    alertasFiguras->ncm = 2500;
    auto controller = std::make_shared<DashboardAlertasController>(DashboardAlertasController::Dependencias{
        alertasFiguras, [] { return QStringLiteral("dev"); }, [] { return true; }});
    // Declared before the panel's window, so it outlives the panel whose callback refers to it.
    QStringList abertosAlertas;
    auto* painelWidget = new DashboardAlertas(controller, [&](const QString& caminho, const QVariantMap&) -> QCoro::Task<> {
        // The first visit to the minimum-stock report finds the list empty and is recorded; a
        // later one throws. The same line of the panel can thus be tested for success and then for
        // failure.
        if (caminho.contains(QStringLiteral("estoque_minimo")) && !abertosAlertas.isEmpty()) throw AppException(QStringLiteral("Sem acesso ao relatório."));
        abertosAlertas << caminho;
        co_return;
    });
    DashboardAlertas& painel = *painelWidget;
    const std::unique_ptr<QWidget> janelaAlertas = naJanela(painelWidget, QSize(800, 400));
    // Zero alerts and alerts never read look the same: until the first load the panel stays
    // hidden, although the figures already hold two.
    EXPECT_FALSE(painel.isVisible()) << "never read";
    ScreenTest::await(controller->load());
    ASSERT_TRUE(painel.isVisible());
    // The badge counts the kinds of alert, not the products: 1 and 2500 products make 2.
    EXPECT_EQ(painel.findChild<QLabel*>(QStringLiteral("Alertas badge"))->text(), QStringLiteral("2"));
    EXPECT_EQ(painel.findChild<QLabel*>(QStringLiteral("Estoque mínimo quantidade"))->text(), QStringLiteral("1 Produto"));
    EXPECT_EQ(painel.findChild<QLabel*>(QStringLiteral("NCM inválido quantidade"))->text(), QStringLiteral("999+ Produtos"));
    EXPECT_FALSE(painel.linha(QStringLiteral("Notas pendentes"))->isVisible());
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_alertas_tres"));
    depoisDoToqueDuplo();
    ScreenTest::click(painel.linha(QStringLiteral("Estoque mínimo")));
    depoisDoToqueDuplo();
    ScreenTest::click(painel.linha(QStringLiteral("NCM inválido")));
    EXPECT_EQ(abertosAlertas, (QStringList{QStringLiteral("/relatorios/estoque_minimo"),
                                           QStringLiteral("/configuracoes/ncm_produtos_invalidos")}));
    // A screen that cannot open is told, not lost.
    depoisDoToqueDuplo();
    // By now the list has entries, so this tap makes the callback throw. The exception travels
    // inside the task and must end up as a dialog with its message.
    ScreenTest::click(painel.linha(QStringLiteral("Estoque mínimo")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("dialog error")), nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text(), QStringLiteral("Sem acesso ao relatório."));
    // Closes the dialog so that it does not stay open into the next test.
    DialogRoute::closeRouteOf(ScreenTest::find(QStringLiteral("dialog error")));
}

// The NFC-e notice: shown while its controller says so, "Fechar" hides it and stores that.
TEST_F(DashboardCardsTest, TheNfceNoticeHidesForGoodOnFechar) {
    // Plays the stored settings: the controller reads them through one function below and writes
    // them back through the other, so the test can see what was stored.
    std::optional<AppConfigDto> config = AppConfigDto();
    DadosEmpresaDto empresa;
    empresa.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    // The service that finds pending settings is the real one, over the local repositories; only
    // the company data and the stored settings come from the test.
    auto controller = std::make_shared<AvisoConfigNFCePendenteController>(AvisoConfigNFCePendenteController::Dependencias{
        std::make_shared<ConfiguracoesPendentesNFeService>(std::make_shared<DadosEmpresaRepositoryLocal>(),
                                                           std::make_shared<ConfiguracaoFiscalRepositoryLocal>(),
                                                           std::make_shared<NfeConfigRepositoryLocal>()),
        [empresa] { return std::optional(empresa); }, [&config] { return config; },
        [&config](const AppConfigDto& c) { config = c; }});
    QStringList abertosAviso;
    auto* avisoWidget = new AvisoConfigNFCePendente(controller, [&](const QString& caminho, const QVariantMap&) -> QCoro::Task<> {
        // The first tap is recorded and the second throws, so one notice covers both the opening
        // and the failure to open.
        if (!abertosAviso.isEmpty()) throw AppException(QStringLiteral("Sem acesso às pendências."));
        abertosAviso << caminho;
        co_return;
    });
    AvisoConfigNFCePendente& aviso = *avisoWidget;
    const std::unique_ptr<QWidget> janelaAviso = naJanela(avisoWidget, QSize(800, 200));
    // Like the panel, the notice stays hidden until its controller has been loaded.
    EXPECT_FALSE(aviso.isVisible());
    ScreenTest::await(controller->load());
    ASSERT_TRUE(aviso.isVisible());
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_aviso_nfce"));
    depoisDoToqueDuplo();
    // Clicks the notice itself, whereas closing it goes through the button returned by fechar().
    ScreenTest::click(&aviso);
    EXPECT_EQ(abertosAviso, QStringList{QStringLiteral("/configuracoes_pendentes_nfe/")});
    // A checklist that cannot open is told, not lost.
    depoisDoToqueDuplo();
    ScreenTest::click(&aviso);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("dialog error")), nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text(), QStringLiteral("Sem acesso às pendências."));
    DialogRoute::closeRouteOf(ScreenTest::find(QStringLiteral("dialog error")));
    depoisDoToqueDuplo();
    ScreenTest::click(aviso.fechar());
    // Waits for the stored flag first, since storing need not be finished when the click returns,
    // and only then checks that the notice is gone.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return config && config->hideConfigNotaFiscal; }));
    EXPECT_FALSE(aviso.isVisible());
}

// The tax-data card against the service's double: its states' texts, and "Conferir" hands only
// an absolute https link to the browser; http and javascript: are refused, shown and logged.
class DorvakCardTest : public DorvakCardDatabaseTest {
protected:
    // A missing label gives "(none)", so the comparison fails with a readable text instead of a
    // null pointer ending the run.
    QString texto(const DorvakCard& cartao, const char* key) {
        const QLabel* label = cartao.findChild<QLabel*>(QString::fromLatin1(key));
        return label ? label->text() : QStringLiteral("(none)");
    }
    // Joins the contents of all log files, because an entry may be in any of them. A file that
    // cannot be opened is skipped.
    QByteArray log() {
        QByteArray tudo;
        for (const QString& path : Logger::getFiles()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) tudo += file.readAll();
        }
        return tudo;
    }
    AppController app;
};

TEST_F(DorvakCardTest, ConferirOpensOnlyHttpsLinksAndTheCardFollowsTheIntegrationSwitch) {
    // Created before any click, so the links the card opens are recorded here and reach no real
    // browser.
    UrlHandlerRecorder navegador;
    auto* cartaoWidget = new DorvakCard(controller, app);
    DorvakCard& cartao = *cartaoWidget;
    const std::unique_ptr<QWidget> janela = naJanela(cartaoWidget, QSize(800, 200));
    EXPECT_FALSE(cartao.isVisible()) << "integration off";
    app.setDorvakHabilitado(true);
    // Turning the integration on starts the reading by itself, so the test waits for it to end and
    // does not call load().
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->loading(); }));
    ASSERT_TRUE(cartao.isVisible());
    EXPECT_EQ(texto(cartao, "DorvakCard titulo"), QStringLiteral("Verificação fiscal concluída"));
    EXPECT_EQ(texto(cartao, "DorvakCard mensagem"), QStringLiteral("Todos os produtos foram classificados ou revisados."));
    ScreenTest::saveScreenshot(QStringLiteral("dashboard_dorvak_correto"));
    ScreenTest::click(cartao.conferir());
    // This one opened link is the baseline: after each refused link the count must still be 1.
    ASSERT_EQ(navegador.abertos.size(), 1);
    EXPECT_EQ(navegador.abertos.first(), QUrl(QString::fromLatin1(DorvakServer::kLinkPainel)));

    struct Caso {
        DorvakServer::Painel painel;
        const char* esquema;
        const char* link;
    };
    // Scheme and remainder are kept apart because they are checked in opposite ways: for the first
    // case the log must name the scheme http but must not contain "fenmar.example/dashboard".
    for (const Caso& c : {Caso{DorvakServer::Painel::linkHttp, "http", "fenmar.example/dashboard"},
                          Caso{DorvakServer::Painel::linkJavascript, "javascript", "alert(1)"}}) {
        SCOPED_TRACE(c.link);
        standIn->dorvak.setPainel(c.painel);
        // The card shows what its controller last read, so each change on the server double needs
        // a new load before the click.
        ScreenTest::await(controller->load());
        ScreenTest::click(cartao.conferir());
        QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
        ASSERT_NE(dialogo, nullptr);
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
        // Lets the closed dialog go away, so the next round finds its own dialog and not this one.
        ASSERT_TRUE(ScreenTest::settle(3000));
        EXPECT_EQ(navegador.abertos.size(), 1) << "nothing more opened";
        // The quotes around the scheme make the match exact: "http" in quotes does not match an
        // entry about "https".
        EXPECT_TRUE(log().contains("esquema \"" + QByteArray(c.esquema) + '"')) << "the refused link's scheme is logged";
        EXPECT_FALSE(log().contains(c.link)) << "not the link itself, which may carry a token";
    }

    // A blank link is handled before any click: the button is disabled, so there is nothing to
    // refuse or to log.
    standIn->dorvak.setPainel(DorvakServer::Painel::linkEmBranco);
    ScreenTest::await(controller->load());
    EXPECT_FALSE(cartao.conferir()->isEnabled());
    // The 4 passed here is the number of products under review, and the title has to repeat it.
    standIn->dorvak.setPainel(DorvakServer::Painel::emRevisao, 4);
    ScreenTest::await(controller->load());
    EXPECT_EQ(texto(cartao, "DorvakCard titulo"), QStringLiteral("Produtos em revisão: 4"));

    // Switching the integration off must hide the card and also leave its controller inactive,
    // with no reload in between.
    app.setDorvakHabilitado(false);
    EXPECT_FALSE(cartao.isVisible());
    EXPECT_FALSE(controller->ativo());
}

}  // namespace dashboard_cards_test
