/*
 * Opens the page in a real main window over a test database and a double of the tax-data service,
 * then works it as an operator would, by waiting for views and clicking buttons. The fixture
 * builds the entry, pushes the page and keeps both the controller and the route's answer, so that
 * a test can follow the request and the closing separately. The tests cover the result cards with
 * their links, an error with its details, and finishing while the answer is still held back. The
 * last two end in the same `finalizar` helper, which checks the answered entry and the stored row.
 */
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/pages/classificacao_fiscal_entrada_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "app/modules/dorvak/components/dorvak_icon_widget.h"
#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/components/classificacao_fiscal_entrada_card.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/components/classificacao_fiscal_fenmar_card.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/controllers/classificacao_fiscal_entrada_controller.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/enums/tipo_acesso_fenmar.h"
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/dtos/uuid.h"
#include "testing/flow_testing.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"
#include "testing/url_handler_recorder.h"

namespace classificacao_fiscal_entrada_page_test {

// The step as cost management opens it, on the real schema: a manual entry of two stored
// products from a registered supplier, a shop without the tax-data settings (a demonstration),
// the tax-data double answering the face the test sets, and the front end's public address.
class ClassificacaoFiscalEntradaPageTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        standIn.emplace();
        // Has a query of its own, origem=pdv, so a test can see it replaced by the query of the
        // link.
        publico.set("https://fenmar.example/site?origem=pdv");
        fornecedor.base = BaseDtoFields{QStringLiteral("forn-1"), {}, {}, {}};
        fornecedor.razaoSocial = QStringLiteral("Cerealista Sul Ltda");
        fornecedor.nomeFantasia = QStringLiteral("Cerealista Sul");
        fornecedor.cpfCnpj = QStringLiteral("44555666000199");
        FornecedorRepositoryLocal().save(fornecedor, false);
        arroz = salvar(novoProduto(QStringLiteral("Arroz 5 kg")));
        feijao = salvar(novoProduto(QStringLiteral("Feijão 1 kg")));
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        // The navigator needs its window before `abrir` pushes the page.
        Navigator::instance().setMainWindow(janela.get());
        // Puts a route under the page, so that closing it leaves something to return to.
        janela->replaceAll(new QWidget, QStringLiteral("/gerencia_custo/"));
        ScreenTest::showAt(janela.get());
    }
    void TearDown() override {
        // Comes first, so a test that stopped early at a failed ASSERT does not leave the request
        // held while the rest is taken down.
        standIn->dorvak.soltarClassificacaoEntrada();
        closeOpenDialogs();
        ScreenTest::settle();
        janela.reset();
        Navigator::instance().setMainWindow(nullptr);
        standIn.reset();
        ProdutoDatabaseTest::TearDown();
    }

    // An entry with two items, each of 3 units at a cost of 10 and tied to the entry by its id.
    // The two items are what the helper `finalizar` later counts as two stock adjustments.
    std::shared_ptr<EntradaStore> entrada() const {
        EntradaDto e;
        e.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        e.dataHora = QDateTime(QDate(2026, 12, 2), QTime(10, 0));
        e.fornecedor = fornecedor;
        for (const ProdutoDto& p : {arroz, feijao}) {
            EntradaItemDto i;
            i.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
            i.idEntrada = e.base->id;
            i.produto = p;
            i.precoCusto = 10;
            i.quantidade = 3;
            e.itens << i;
        }
        return EntradaFactory::fromDto(e);
    }
    ClassificacaoFiscalEntradaPage* abrir(DorvakServer::Cartao cartao) {
        // Set before the page is pushed, because showing the page already starts the request.
        standIn->dorvak.setCartao(cartao);
        // Kept by the fixture as well as by the page, so the status can still be read after the
        // page has closed.
        controller = std::make_shared<ClassificacaoFiscalEntradaController>(
            dorvakServiceDeLojaEmMinas(),
            std::make_shared<EstoqueFinalizacaoEntradaService>(EstoqueFinalizacaoEntradaService::Repositorios{},
                                                               [] { return std::optional<OperadorSimple>(); }));
        // No price decisions are passed on: the list from the cost page is empty.
        auto* page = new ClassificacaoFiscalEntradaPage(controller, entrada(), {});
        resposta = Navigator::instance().push(page, QStringLiteral("/gerencia_custo/classificacao_fiscal/"));
        return page;
    }
    // Failure counts as an end too, so a wait stops at once on an unexpected error and the check
    // that follows names the status.
    bool terminou() const {
        const EnumClassificacaoFiscalEntradaStatus s = controller->status();
        return s == EnumClassificacaoFiscalEntradaStatus::sucesso || s == EnumClassificacaoFiscalEntradaStatus::erro;
    }
    // Joins the texts of the visible labels inside the named widget with a bar between them; a
    // widget that is not found gives an empty text.
    static QString textos(const QString& chave) {
        QStringList t;
        if (QWidget* w = ScreenTest::find(chave))
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty()) t << l->text();
        return t.join(u'|');
    }
    qint64 entradas() { return db()->rawQuery("SELECT COUNT(*) AS n FROM entrada").first()["n"].toLongLong(); }
    // "Finalizar", and the page's answer once it has closed.
    void finalizar() {
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFinalizar")));
        // The answer arrives only when the page pops its route, so this waits for both the
        // finishing and the closing.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return resposta.isGiven(); }));
        ASSERT_TRUE(resposta.value().has_value());
        ASSERT_TRUE(resposta.value()->canConvert<EstoqueFinalizacaoEntradaDto>());
        // One adjustment for each of the entry's two items.
        EXPECT_EQ(resposta.value()->value<EstoqueFinalizacaoEntradaDto>().ajustesEstoque.size(), 2);
        // The entry was never stored by the fixture, so this single row comes from finishing it.
        EXPECT_EQ(entradas(), 1);
    }

    std::optional<DorvakStandIn> standIn;
    ScopedEnvironmentVariable publico{TipoAcessoFenmarHelper::kEnderecoPublicoSetting};
    FornecedorDto fornecedor;
    ProdutoDto arroz;
    ProdutoDto feijao;
    std::unique_ptr<MainWindow> janela;
    std::shared_ptr<ClassificacaoFiscalEntradaController> controller;
    RouteResult resposta;
};

// The summary of every kind of line: the calls to the front end first, in answer order, then the
// counted lines two a row at 700 wide (the third beside an empty space); each card's colours, icon and button as its line gives them, its link opened the way its kind
// asks.
TEST_F(ClassificacaoFiscalEntradaPageTest, TheCardsShowTheirLinesColoursIconsAndLinks) {
    // Receives the addresses the cards open, in the order of the clicks.
    UrlHandlerRecorder navegador;
    ClassificacaoFiscalEntradaPage* page = abrir(DorvakServer::Cartao::resumoEntrada);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return terminou(); }));
    ASSERT_EQ(controller->status(), EnumClassificacaoFiscalEntradaStatus::sucesso);
    // The status changes before the cards have been laid out, so the page is given time to settle
    // before they are examined.
    ASSERT_TRUE(ScreenTest::settle());
    const QList<ClassificacaoFiscalFenmarCard*> chamadas = page->findChildren<ClassificacaoFiscalFenmarCard*>();
    const QList<ClassificacaoFiscalEntradaCard*> contados = page->findChildren<ClassificacaoFiscalEntradaCard*>();
    // Fatal checks, because the loops below index these lists by the number of expected cases.
    ASSERT_EQ(chamadas.size(), 2);
    ASSERT_EQ(contados.size(), 3);

    // The blue that the calling card falls back to: the first case receives it from its line, the
    // second through the default.
    const QColor azul(0x00, 0x83, 0xB3);
    const QColor cinza(0xE1, 0xE1, 0xE6);
    struct CasoChamada {
        QColor fundo, titulo, botao;
        bool icone;
        bool botaoHabilitado;
    };
    const QList<CasoChamada> casosChamada{
        {azul, Qt::white, Qt::white, true, true},     // "#0083B3", "FFFFFF" without "#"
        {azul, Qt::white, Qt::white, false, false},   // colours in words, no picture, a blank link
    };
    for (qsizetype i = 0; i < casosChamada.size(); ++i) {
        const CasoChamada& c = casosChamada[i];
        EXPECT_EQ(chamadas[i]->corFundo(), c.fundo) << i;
        EXPECT_EQ(chamadas[i]->corTitulo(), c.titulo) << i;
        EXPECT_EQ(chamadas[i]->corBotao(), c.botao) << i;
        EXPECT_EQ(chamadas[i]->icone()->mostraImagem(), c.icone) << i;
        // Both lines name a button, so it exists even where the link is blank; there it is only
        // disabled. The check is fatal because the pointer is used next.
        ASSERT_NE(chamadas[i]->botao(), nullptr) << i;
        EXPECT_EQ(chamadas[i]->botao()->isEnabled(), c.botaoHabilitado) << i;
    }
    // A button that cannot be pressed does not look like one that can.
    const auto fundoDoBotao = [](ClassificacaoFiscalFenmarCard* cartao) {
        // Renders the card and samples one pixel of its button, 30 in from the left edge at mid
        // height. The button's geometry is relative to the card, so it fits the grabbed image.
        const QImage imagem = cartao->grab().toImage();
        const QRect botao = cartao->botao()->geometry();
        return imagem.pixelColor(botao.left() + 30, botao.center().y());
    };
    // Both cards have the same background and button colours, as checked above, so the difference
    // comes from the fading: at half opacity the blue shows through the white.
    EXPECT_NE(fundoDoBotao(chamadas[1]), fundoDoBotao(chamadas[0]));
    // `botao` says here whether the button exists, not whether it is enabled. `titulo` is the
    // whole heading with its count, and `titulo_` its colour.
    struct CasoContado {
        QString titulo;
        QColor fundo, titulo_, quantidade, subtitulo;
        bool icone;
        bool botao;
    };
    // The second line counts 0 and is still a counted card. The first one's description colour has
    // an alpha of DE, which must survive the conversion.
    const QList<CasoContado> casosContado{
        {QStringLiteral("Produtos classificados: 2"), QColor(0xE8, 0xF5, 0xE9), QColor(0x1B, 0x5E, 0x20), QColor(0x1B, 0x5E, 0x20),
         QColor(0x21, 0x21, 0x21, 0xDE), true, true},
        {QStringLiteral("Produtos em revisão: 0"), QColor(0xFF, 0xF8, 0xE1), QColor(0xE6, 0x51, 0x00), QColor(0xE6, 0x51, 0x00),
         QColor(0x21, 0x21, 0x21), false, true},
        {QStringLiteral("Produtos com divergência: 1"), cinza, QColor(0xB7, 0x1C, 0x1C), QColor(0xB7, 0x1C, 0x1C), Qt::black, false, false},
    };
    for (qsizetype i = 0; i < casosContado.size(); ++i) {
        const CasoContado& c = casosContado[i];
        EXPECT_EQ(contados[i]->titulo(), c.titulo) << i;
        EXPECT_EQ(contados[i]->corFundo(), c.fundo) << i;
        EXPECT_EQ(contados[i]->corTitulo(), c.titulo_) << i;
        EXPECT_EQ(contados[i]->corQuantidade(), c.quantidade) << i;
        EXPECT_EQ(contados[i]->corSubtitulo(), c.subtitulo) << i;
        EXPECT_EQ(contados[i]->icone()->mostraImagem(), c.icone) << i;
        EXPECT_EQ(contados[i]->botao() != nullptr, c.botao) << i;
    }

    // 700 less the two margins of 16 leaves 668, above the 600 needed for two columns.
    janela->resize(700, 768);
    // The new size reaches the page through the event loop, so the geometry is read only once the
    // width has arrived.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return page->width() == 700; }));
    EXPECT_EQ(page->colunas(), 2);
    EXPECT_EQ(contados[0]->geometry().top(), contados[1]->geometry().top()) << "two cards share the first row";
    EXPECT_EQ(contados[0]->height(), contados[1]->height());
    // The third card has index 2, which is row 1, column 0.
    EXPECT_GT(contados[2]->geometry().top(), contados[0]->geometry().bottom());
    // Both columns keep the same stretch even though the second row fills only one of them, so the
    // lone card does not widen.
    EXPECT_EQ(contados[2]->width(), contados[0]->width()) << "the third beside an empty space";
    ScreenTest::saveScreenshot(QStringLiteral("classificacao_fiscal_700"));
    ScreenTest::saveScreenshotsAtEachSize(janela.get(), QStringLiteral("classificacao_fiscal"));

    // One button of each kind is clicked: the calling card opens the public site, the counted card
    // the link itself.
    ScreenTest::click(chamadas[0]->botao());
    ScreenTest::click(contados[0]->botao());
    ASSERT_EQ(navegador.abertos.size(), 2);
    // The fixture's origem=pdv has given way to the link's own origem, while host and path stay
    // those of the public address.
    EXPECT_EQ(navegador.abertos[0].toString(), QStringLiteral("https://fenmar.example/site?origem=entrada&produtos=2"))
        << "a call opens the public site with its link's query";
    EXPECT_EQ(navegador.abertos[1].toString(), QString::fromLatin1(DorvakServer::kLinkClassificado)) << "a count opens its link";
    // Opening links leaves the page open and unanswered.
    EXPECT_FALSE(resposta.isGiven());
}

// "O Fenmar não está habilitado." reaches the error view's details, and "Finalizar" still
// finishes the entry.
TEST_F(ClassificacaoFiscalEntradaPageTest, AServiceNotEnabledShowsItsMessageAndFinishingStillWorks) {
    abrir(DorvakServer::Cartao::naoHabilitado);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return terminou(); }));
    EXPECT_EQ(controller->status(), EnumClassificacaoFiscalEntradaStatus::erro);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("TextoErro")), nullptr);
    QString detalhes;
    // Registered before the click that opens the dialog. The texts are collected inside it,
    // because pressing OK closes the dialog and its labels are no longer visible afterwards.
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
        detalhes = textos(QStringLiteral("dialog error"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Ver detalhes")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(detalhes.contains(QStringLiteral("O Fenmar não está habilitado."))) << detalhes.toStdString();
    // The controller is still in `erro`; finishing does not depend on its status.
    finalizar();
}

// "Finalizar" pressed while the service is still being asked finishes the entry all the same.
TEST_F(ClassificacaoFiscalEntradaPageTest, FinishingWhileTheServiceIsAskedStillWorks) {
    // Holds the answer back, so the request is still running when the button is pressed.
    standIn->dorvak.segurarClassificacaoEntrada(60000);
    abrir(DorvakServer::Cartao::resumoEntrada);
    // The request starts from a timer after the page is shown, so the running state has to be
    // waited for.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return controller->status() == EnumClassificacaoFiscalEntradaStatus::carregando; }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("TextoAguarde")), nullptr);
    finalizar();
    // Lets the held request end once the page has answered. The fixture still owns the controller,
    // so the late result has somewhere to go.
    standIn->dorvak.soltarClassificacaoEntrada();
}

}  // namespace classificacao_fiscal_entrada_page_test
