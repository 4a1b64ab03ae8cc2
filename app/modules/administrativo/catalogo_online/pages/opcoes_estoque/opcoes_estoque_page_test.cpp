/*
 * Drives the two stock-option pages and the saving of their product choice, from the screen down
 * to the product table and a fake centralised base. The first fixture opens a page by route and
 * puts a plain label where the product choice would open; that route keeps the `dto` and `onSave`
 * it was sent, and `salvarSelecao` later calls `onSave` with edited lines. The choice must
 * therefore be opened before `salvarSelecao` is used. The second fixture needs no window: it calls
 * the saving step directly and inspects the requests the fake base recorded.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/opcoes_estoque_page.h"

#include <QLabel>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/testdata/sub_pagina_screen_test.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/produto_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/services/produto_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/repositories/prod_grupo_repository_local.h"
#include "app/modules/produto/submodules/prod_subgrupo/repositories/prod_subgrupo_repository_local.h"
#include "app/modules/produto/submodules/prod_unidade/repositories/prod_unidade_repository_local.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/produto/testdata/produto_service_completo.h"

namespace opcoes_estoque_page_test {

using namespace sub_pagina_screen_test;

// The channel pages over stored products; the product choice is played by a page that keeps
// what it was given, so the test saves through its callback as the real one does.
class OpcoesEstoquePageTest : public SubPaginaScreenTestDe<ProdutoDatabaseTest> {
protected:
    // The service gets the fixture's own `produtos`, so the pages and the test write and read
    // products through one product service.
    std::shared_ptr<ConfiguracaoCatalogoService> criarServico() override {
        return std::make_shared<ConfiguracaoCatalogoService>(
            std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(), nullptr,
            ConfiguracaoCatalogoService::Colaboradores{.formasPagamento = std::make_shared<ConfiguracaoCatalogoFormasPagamentoService>(),
                                                       .produtos = produtos});
    }
    // Each route builds its page with a new controller over the injected service and passes the
    // store found in the route arguments. The page edits a copy of it, so a test sees changes only
    // through the page's answer or the stored record.
    std::vector<ModuleRoute> paginas() override {
        return {ModuleRoute::child(QStringLiteral("/opcoes_estoque_catalogo"),
                                   [](Injector& i, const RouteArgs& args) -> QWidget* {
                                       return new OpcoesEstoqueCatalogoOnlinePage(
                                           std::make_shared<OpcoesEstoqueCatalogoOnlineController>(i.get<ConfiguracaoCatalogoService>()),
                                           *storeDe(args));
                                   }),
                ModuleRoute::child(QStringLiteral("/opcoes_estoque_menu_digital"), [](Injector& i, const RouteArgs& args) -> QWidget* {
                    return new OpcoesEstoqueMenuDigitalPage(
                        std::make_shared<OpcoesEstoqueMenuDigitalController>(i.get<ConfiguracaoCatalogoService>()), *storeDe(args));
                })};
    }
    std::vector<ModuleRoute> outras() override {
        return {ModuleRoute::child(QStringLiteral("/produto/selecionar"), [this](Injector&, const RouteArgs& args) {
            // `QVariant::value` gives a default-constructed object when the argument is absent or
            // of another type, so a wrong key would show up as an empty `selecao` and an `onSave`
            // that cannot be called.
            selecao = args.data.value(QStringLiteral("dto")).value<ProdutoSelecionarDto>();
            onSave = args.data.value(QStringLiteral("onSave")).value<ProdutoSelecionarOnSave>();
            auto* pagina = new QLabel(QStringLiteral("Selecao"));
            // The tests wait for this object name to know that the choice is open and that
            // `selecao` and `onSave` are filled.
            pagina->setObjectName(QStringLiteral("SelecaoDeTeste"));
            return pagina;
        })};
    }
    // The first two flags say whether the product belongs to the catalogue and to the menu, the
    // last two whether its stock is controlled there. Returns the stored id. Descriptions must
    // differ within a test, because `salvarSelecao` finds products by them.
    QString produto(const QString& descricao, bool vendido, bool exibido, bool estoqueCatalogo, bool estoqueMenu) {
        ProdutoDto p = novoProduto(descricao);
        p.vendidoNoCatalogo = vendido;
        p.exibidoNoMenuDigital = exibido;
        p.controleEstoqueProdutoCatalogoOnlineHabilitado = estoqueCatalogo;
        p.controleEstoqueProdutoMenuDigitalHabilitado = estoqueMenu;
        return produtos->saveOrUpdate(p).base->id;
    }
    bool flag(const QString& id, const char* coluna) {
        // Reads the table itself, so the answer is what was written and not what a store holds in
        // memory. A column name cannot be a bound parameter and goes into the SQL text, so pass
        // only literals; the id must exist, as the first row is taken unchecked.
        return db()->rawQuery(QStringLiteral("SELECT %1 FROM produto WHERE id_produto = ?").arg(QLatin1String(coluna)), {id})
                   .first()
                   .first()
                   .toInt() == 1;
    }
    // The entry's subtitle as it reads.
    static QString subtitulo() {
        for (const QLabel* l : ScreenTest::find(QStringLiteral("Produtos"))->findChildren<QLabel*>()) {
            // The label may hold rich text, so markup is stripped before matching. "selecionado"
            // is found in both the singular "1 produto selecionado." and the plural "2 produtos
            // selecionados."
            const QString texto = QTextDocumentFragment::fromHtml(l->text()).toPlainText();
            if (texto.contains(QStringLiteral("selecionado"))) return texto;
        }
        // A readable value that matches no expected subtitle, so a missing label fails the
        // comparison and shows why.
        return QStringLiteral("<none>");
    }
    // Saves the product choice with these ticks (by description) and closes it.
    void salvarSelecao(const QMap<QString, bool>& ticks) {
        // Copies the list but not the lines: they are shared pointers, so ticking one here also
        // changes the line held by `selecao`.
        ProdutosSelecionar linhas = selecao.produtosSelecionados;
        for (auto it = ticks.cbegin(); it != ticks.cend(); ++it) {
            auto linha = std::find_if(linhas.begin(), linhas.end(), [&](const auto& l) { return l->produto.descricao == it.key(); });
            if (linha == linhas.end()) {
                const ProdutoDto p = *std::find_if(todos.cbegin(), todos.cend(), [&](const ProdutoDto& d) { return d.descricao == it.key(); });
                linhas << std::make_shared<ProdutoSelecionarStore>(p, false, false);
                // Appending can move the list's storage, so the iterator is taken again from the
                // new end.
                linha = linhas.end() - 1;
            }
            (*linha)->setSelecionado(it.value());
        }
        bool salvo = false;
        // A QCoro task starts at once and runs on without being awaited. The lambda's captures
        // live in this function's frame, which is why the function waits for `salvo` before going
        // on.
        auto rodar = [&]() -> QCoro::Task<> {
            QCoro::Task<> salvamento = onSave(linhas);
            co_await std::move(salvamento);
            salvo = true;
        };
        rodar();
        ASSERT_TRUE(ScreenTest::waitFor([&] { return salvo; }));
        // The choice is closed only after its save ended; settling then lets the page below update
        // before a test reads its subtitle.
        Navigator::instance().popRoute();
        ScreenTest::settle();
    }

    std::shared_ptr<ProdutoService> produtos = produtoServiceCompleto();
    // This and `onSave` are filled when the choice's route is built, and replaced each time it
    // opens again.
    ProdutoSelecionarDto selecao;
    ProdutoSelecionarOnSave onSave;
    // Must be loaded by a test before it ticks a product that the page did not send as selected;
    // otherwise it may stay empty.
    QList<ProdutoDto> todos;
};

// Ticks are written at once and survive "Descartar"; the choice offers only the channel's
// products and leaves the others out; the subtitle counts the products; the switch greys the
// out-of-stock choice, and hiding takes the sample away.
TEST_F(OpcoesEstoquePageTest, TicksAreWrittenAtOnceAndKeptAfterDiscarding) {
    // Only Café has the catalogue's stock flag, so the count starts at 1. Suco is sold there but
    // controlled only on the menu, and Água is not sold on the catalogue at all, so it must be the
    // one id left out.
    const QString cafe = produto(QStringLiteral("Café"), true, true, true, false);
    const QString suco = produto(QStringLiteral("Suco"), true, true, false, true);
    const QString agua = produto(QStringLiteral("Água"), false, true, false, false);
    // Read after the three saves, since `salvarSelecao` looks Suco up here.
    todos = produtos->getAll();
    const RouteResult fechada = abrir(QStringLiteral("/opcoes_estoque_catalogo"), salva(false),
                                                           QStringLiteral("OpcoesEstoqueCatalogoOnlinePage"));
    EXPECT_EQ(subtitulo(), QStringLiteral("1 produto selecionado."));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Ocultar do Catálogo Online"))->isEnabled()) << "stock control off";
    EXPECT_NE(ScreenTest::find(QStringLiteral("Exemplo produto sem estoque")), nullptr) << "shown as unavailable";
    EXPECT_NE(ScreenTest::find(QStringLiteral("CatalogoOnlinePreview")), nullptr);
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("opcoes_estoque_desligado"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("Produtos")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("SelecaoDeTeste")), nullptr);
    EXPECT_EQ(selecao.titulo, QStringLiteral("Produtos"));
    EXPECT_EQ(selecao.subtitulo, QStringLiteral("Selecione os produtos com tratamento de estoque no Catálogo Online."));
    EXPECT_FALSE(selecao.incluirProdutosCompostos);
    ASSERT_EQ(selecao.produtosSelecionados.size(), 1);
    EXPECT_TRUE(selecao.produtosSelecionados.first()->selecionadoInicial);
    EXPECT_EQ(selecao.idsIgnorados, QSet<QString>{agua}) << "not sold on the catalogue";
    // One product leaves and another enters, so the count stays 1 (1 - 1 + 1) and the subtitle
    // alone would not reveal the change. The stored flags of both products do.
    salvarSelecao({{QStringLiteral("Café"), false}, {QStringLiteral("Suco"), true}});
    EXPECT_FALSE(flag(cafe, "estoque_produto_catalogo_online_habilitado"));
    EXPECT_TRUE(flag(suco, "estoque_produto_catalogo_online_habilitado"));
    EXPECT_TRUE(flag(suco, "estoque_produto_menu_digital_habilitado")) << "the other channel's flag stays";
    EXPECT_EQ(subtitulo(), QStringLiteral("1 produto selecionado."));

    marcar(QStringLiteral("Habilitar"));
    ASSERT_TRUE(ScreenTest::find(QStringLiteral("Ocultar do Catálogo Online"))->isEnabled());
    // The switch has to be on by now: a disabled widget ignores clicks.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Ocultar do Catálogo Online")));
    ScreenTest::settle();
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Exemplo produto sem estoque")), nullptr) << "hidden products need no sample";
    marcar(QStringLiteral("Habilitar"));
    EXPECT_TRUE(voltar(QStringLiteral("Btn descartar")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    // A discarded page answers no store, and the stored switch below is still off; only the
    // product flags, written by the choice's own save, remain.
    EXPECT_EQ(resposta(fechada), nullptr);
    EXPECT_TRUE(flag(suco, "estoque_produto_catalogo_online_habilitado")) << "kept after discarding the page";
    EXPECT_FALSE(servico->get()->controleEstoqueCatalogoOnlineHabilitado);
}

// The digital menu's page lists the menu's products and saves its own switch and choice.
TEST_F(OpcoesEstoquePageTest, TheMenuPageSavesItsOwnSettingsAndLeavesOutProductsNotOnTheMenu) {
    // Café and Chá have the menu's stock flag, which gives 2. Only Café has the catalogue's, so a
    // page counting the wrong channel would show 1. Suco is not on the menu and has to be left out
    // of the choice.
    produto(QStringLiteral("Café"), true, true, true, true);
    const QString suco = produto(QStringLiteral("Suco"), true, false, false, false);
    produto(QStringLiteral("Chá"), true, true, false, true);
    const RouteResult fechada = abrir(QStringLiteral("/opcoes_estoque_menu_digital"), salva(false),
                                                           QStringLiteral("OpcoesEstoqueMenuDigitalPage"));
    EXPECT_EQ(subtitulo(), QStringLiteral("2 produtos selecionados."));
    EXPECT_NE(ScreenTest::find(QStringLiteral("Ocultar do Menu Digital")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Produtos")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("SelecaoDeTeste")), nullptr);
    EXPECT_EQ(selecao.subtitulo, QStringLiteral("Selecione os produtos com tratamento de estoque no Menú Digital."));
    EXPECT_EQ(selecao.idsIgnorados, QSet<QString>{suco});
    // Closes the choice without calling `onSave`, so this test changes no product and what follows
    // concerns the settings alone.
    Navigator::instance().popRoute();
    ScreenTest::settle();

    marcar(QStringLiteral("Habilitar"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Ocultar do Menu Digital")));
    ScreenTest::saveScreenshot(QStringLiteral("opcoes_estoque_menu_digital"));
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    // Read back through the service, so these checks cover the stored record; the catalogue's
    // switch must still be off, as the menu's page may write only its own channel.
    const ConfiguracaoCatalogoDto guardada = *servico->get();
    EXPECT_TRUE(guardada.controleEstoqueMenuDigitalHabilitado);
    EXPECT_TRUE(guardada.ocultarProdutosSemEstoqueMenuDigital);
    EXPECT_FALSE(guardada.controleEstoqueCatalogoOnlineHabilitado);
    ASSERT_NE(resposta(fechada), nullptr);
    EXPECT_TRUE(resposta(fechada)->ocultarProdutosSemEstoqueMenuDigital());
}

// With the centralised base active, three products ticked send one partial update of three
// operations, each on the catalogue's stock field alone, which the base applies.
class OpcoesEstoqueNuvemTest : public SincronizacaoNuvemTest {
protected:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        // Adds the products entity to the fake base after the shared set-up, before a test puts or
        // patches a product there.
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("produtos"), QStringLiteral("produto")); });
    }
    // Creates the same product locally and in the fake base under one id, so that an update sent
    // for the local product finds its counterpart. The description doubles as the id, so it must
    // be unique: "cafe" is both.
    ProdutoDto produto(const QString& descricao) {
        // Joins the two tables without a condition and takes one row, which is enough to get valid
        // references. The group's id comes from that same row, with no read of the group table.
        // Both tables need at least one row.
        const SqlRow ids = db()->rawQuery(QStringLiteral(
            "SELECT id_prod_unidade, id_prod_grupo, id_prod_subgrupo FROM prod_unidade, prod_subgrupo LIMIT 1")).first();
        ProdutoDto p = ProdutoDto::novo();
        p.base = BaseDtoFields{descricao, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        p.descricao = descricao;
        p.prodUnidade.base = BaseDtoFields{ids.value(QStringLiteral("id_prod_unidade")).toString(), {}, {}, {}};
        p.prodGrupo.base = BaseDtoFields{ids.value(QStringLiteral("id_prod_grupo")).toString(), {}, {}, {}};
        p.prodSubgrupo.base = BaseDtoFields{ids.value(QStringLiteral("id_prod_subgrupo")).toString(), {}, {}, {}};
        p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        p.codigoProduto = ++codigo;
        p.vendidoNoCatalogo = true;
        // Saved by the repository and not by a synchronised service, then put in the base by hand,
        // so preparing the products does not go through the update path under test.
        ProdutoRepositoryLocal().save(p, true);
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("produtos"), ProdutoContract(p, kEste).toJson()); });
        return p;
    }
    // Only the local lookups of units, groups and subgroups are provided; the other four
    // collaborators stay null.
    ProdutoSincService::Referencias referencias() const {
        return {.unidades = std::make_shared<ProdUnidadeRepositoryLocal>(),
                .grupos = std::make_shared<ProdGrupoRepositoryLocal>(),
                .subgrupos = std::make_shared<ProdSubgrupoRepositoryLocal>(),
                .pontosImpressao = nullptr,
                .unidadeSinc = nullptr,
                .grupoSinc = nullptr,
                .pontoImpressaoSinc = nullptr};
    }

    // Last product code given; it is raised before use, so the three products get 1, 2 and 3.
    int codigo = 0;
};

TEST_F(OpcoesEstoqueNuvemTest, ThreeProductsTickedSendOnePartialUpdateOfThreeOperations) {
    ProdutosSelecionar linhas;
    for (const char* nome : {"cafe", "suco", "cha"})
        linhas << std::make_shared<ProdutoSelecionarStore>(produto(QString::fromLatin1(nome)), true, false);
    // Unlike in the page tests, the product service here is built with a `ProdutoSincService`,
    // through which the saved flags reach the base.
    auto servico = std::make_shared<ConfiguracaoCatalogoService>(
        std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(), nullptr,
        ConfiguracaoCatalogoService::Colaboradores{
            .produtos = produtoServiceCompleto(
                std::make_shared<ProdutoSincService>(std::make_shared<ProdutoRepositoryLocal>(), referencias()))});
    OpcoesEstoqueCatalogoOnlineController controller(servico);
    bool salvo = false;
    auto rodar = [&]() -> QCoro::Task<> {
        QCoro::Task<> salvamento = EscolhaProdutosCanal::salvar(controller.escolhaDeProdutos(), &controller, linhas);
        co_await std::move(salvamento);
        salvo = true;
    };
    rodar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return salvo; }));

    // Other requests may have been recorded too, so only the PATCH ones are kept. One request per
    // product would give 3 here instead of 1.
    QList<LoopbackRequest> patches;
    for (const LoopbackRequest& r : base.requestsTo())
        if (r.method == QStringLiteral("PATCH")) patches << r;
    ASSERT_EQ(patches.size(), 1);
    const Json corpo = Json::parse(patches.first().body.toStdString());
    ASSERT_EQ(corpo["Ids"].size(), 3u);
    ASSERT_EQ(corpo["JsonPatchDocument"].size(), 3u);
    // The field is matched by the end of its path and without regard to case, so a prefix or
    // another casing passes, while an operation on a different field fails and prints itself.
    for (const Json& operacao : corpo["JsonPatchDocument"]) {
        EXPECT_TRUE(QString::fromStdString(operacao["path"].get<std::string>())
                        .endsWith(QStringLiteral("ControleEstoqueProdutoCatalogoOnlineHabilitado"), Qt::CaseInsensitive))
            << operacao.dump();
        EXPECT_EQ(operacao["value"], true);
    }
    // The controller's own list must reflect the save without a new load.
    EXPECT_EQ(controller.produtos().size(), 3);
    EXPECT_EQ(controller.subtituloProdutos(), QStringLiteral("3 produtos selecionados."));
}

}  // namespace opcoes_estoque_page_test
