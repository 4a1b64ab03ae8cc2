#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/catalogo_online_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "app/modules/administrativo/catalogo_online/components/subdominio_widget.h"
#include "app/modules/administrativo/catalogo_online/configuracao_catalogo_module.h"
#include "app/modules/administrativo/catalogo_online/pages/menu_digital/menu_digital_page.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/services/config_whatsapp_service.h"
#include "app/modules/administrativo/catalogo_online/repositories/config_whatsapp_repository.h"
#include "app/modules/administrativo/catalogo_online/testdata/configuracao_catalogo_de_teste.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/dtos/produto_selecionar_dto.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/api/catalogo_online_api.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"
#include "app/shared/utils/endereco_loja_online_utils.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"

namespace catalogo_online_page_test {

const QString kModulo = QStringLiteral("/configuracoes/catalogo_online_menu_digital");

// What the hub handed the product choice.
struct Escolha {
    std::optional<ProdutoSelecionarDto> dto;
    ProdutoSelecionarOnSave onSave;
};

// The root's services as the hubs reach them, the settings' mount of the catalogue module, and
// the product choice played by a page that keeps what it was given.
class Raiz : public Module {
public:
    Raiz(std::shared_ptr<ConfiguracaoCatalogoService> configuracao, std::shared_ptr<Escolha> escolha)
        : configuracao_(std::move(configuracao)), escolha_(std::move(escolha)) {}
    std::vector<Binding> binds() const override {
        return {Bind::instance<ConfiguracaoCatalogoService>(configuracao_),
                Bind::lazySingleton<ConfigWhatsAppService>(As<IConfigWhatsAppService>{}, [](Injector&) {
                    return std::make_shared<ConfigWhatsAppService>(std::make_shared<ConfigWhatsAppRepository>(), nullptr,
                                                                   WhatsAppApi([] { return QStringLiteral("Oskel"); }));
                })};
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(kModulo, std::make_shared<ConfiguracaoCatalogoModule>()),
                ModuleRoute::child(QStringLiteral("/produto/selecionar"), [e = escolha_](Injector&, const RouteArgs& args) {
                    e->dto = args.data.value(QStringLiteral("dto")).value<ProdutoSelecionarDto>();
                    e->onSave = args.data.value(QStringLiteral("onSave")).value<ProdutoSelecionarOnSave>();
                    auto* pagina = new QLabel(QStringLiteral("Selecao"));
                    pagina->setObjectName(QStringLiteral("SelecaoDeTeste"));
                    return pagina;
                })};
    }

private:
    std::shared_ptr<ConfiguracaoCatalogoService> configuracao_;
    std::shared_ptr<Escolha> escolha_;
};

// The hubs on a device whose centralised base is active, saving through the real service to
// the base's double and the catalogue platform's.
class CatalogoOnlinePageTest : public RoutedScreenTest<SincronizacaoNuvemTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(configuracao, escolha); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfiguracoesCatalogo"), QStringLiteral("config_catalogo"));
        });
        enderecoCatalogo.set(catalogo.url().toUtf8());
        chaveCatalogo.set(CatalogoOnlineServer::kChave);
        dominioCatalogo.set("loja.example");
        dominioMenu.set("cardapio.example");
    }

    // Stores the settings with both channels off and the given sub-domain and blocking.
    void armazenar(const QString& subdominio, bool bloquearForaDoHorario = false) {
        ConfiguracaoCatalogoDto c = configuracaoCatalogoDeTeste(*configuracao, false, false, kEste);
        c.subdominio = subdominio;
        c.bloquearPedidosForaDoHorario = bloquearForaDoHorario;
        configuracao->saveOrUpdate(c);
    }
    std::optional<ConfiguracaoCatalogoDto> armazenado() const { return configuracao->get(); }
    // A product stored as is: its id (also its description), its code and `colunas`.
    void inserirProduto(const QString& id, int codigo, ColumnMap colunas = {}) {
        colunas.insert(QStringLiteral("id_produto"), id);
        colunas.insert(QStringLiteral("descricao"), id);
        colunas.insert(QStringLiteral("codigo_produto"), codigo);
        VendaBancoFixture::inserir(*db(), QStringLiteral("produto"), std::move(colunas));
    }

    CanalCatalogoPage* abrir(const QString& hub, const QString& pagina) {
        Modular::instance().pushNamed(kModulo + QLatin1Char('/') + hub);
        auto* page = ScreenTest::shownWhen<CanalCatalogoPage>(pagina, [](CanalCatalogoPage* p) { return !p->controller().loading(); });
        if (page) ScreenTest::settle();
        return page;
    }
    QCheckBox* chave() const { return ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar")); }
    // The address the sub-domain box shows and "Copiar" puts on the clipboard; none while hidden.
    static QString enderecoCopiado() {
        auto* caixa = ScreenTest::find<SubdominioWidget>(QStringLiteral("SubdominioWidget"));
        if (!caixa) return QStringLiteral("<hidden>");
        QGuiApplication::clipboard()->clear();
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn copiar subdominio")));
        return QGuiApplication::clipboard()->text();
    }
    static QStringList textosDe(QWidget* w) {
        QStringList textos;
        if (w)
            for (const QLabel* l : w->findChildren<QLabel*>()) textos << l->text();
        return textos;
    }
    static QString subtituloDe(const QString& entrada) {
        QStringList textos = textosDe(ScreenTest::find(entrada));
        textos.removeAll(entrada);
        textos.removeAll(QStringLiteral("›"));
        textos.removeAll(QString());
        return textos.join(QLatin1Char('|'));
    }

    std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repositorio = std::make_shared<ConfiguracaoCatalogoRepositoryLocal>();
    CatalogoOnlineServer catalogo{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable enderecoCatalogo{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chaveCatalogo{CatalogoOnlineApi::kKeySetting};
    ScopedEnvironmentVariable dominioCatalogo{EnderecoLojaOnlineUtils::kDominioCatalogoOnlineSetting};
    ScopedEnvironmentVariable dominioMenu{EnderecoLojaOnlineUtils::kDominioMenuDigitalSetting};
    std::shared_ptr<ConfiguracaoCatalogoService> configuracao = configuracaoCatalogoServiceDeTeste(
        repositorio,
        {
            .cpfCnpj = [] { return std::optional<QString>(QStringLiteral("12.345.678/0001-95")); },
            .produtos = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr),
        });
    std::shared_ptr<Escolha> escolha = std::make_shared<Escolha>();
};

// With the base inactive either hub's switch asks for it, naming its channel, and neither
// moves nor saves; the dialog's "CANCELAR" leaves everything as it was.
TEST_F(CatalogoOnlinePageTest, WithTheBaseOffTheSwitchAsksForItNamingTheChannelAndStays) {
    armazenar(QStringLiteral("mercadoexemplo"));
    store.setAtivada(false);
    for (const auto& [hub, pagina, nome] : {std::tuple{"catalogo_online", "CatalogoOnlinePage", "Catálogo Online"},
                                            std::tuple{"menu_digital", "MenuDigitalPage", "Menu Digital"}}) {
        SCOPED_TRACE(hub);
        ASSERT_NE(abrir(QLatin1String(hub), QLatin1String(pagina)), nullptr);
        ScreenTest::click(chave());
        QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("HabilitarBaseDialog"));
        ASSERT_NE(dialogo, nullptr);
        EXPECT_TRUE(textosDe(dialogo).contains(QStringLiteral("Para utilizar o ") + QString::fromUtf8(nome) +
                                               QStringLiteral(" é necessário ativar a sincronização com a nuvem.")))
            << textosDe(dialogo).join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(chave()->isChecked());
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("HabilitarBaseDialog")) == nullptr; }));
        EXPECT_FALSE(chave()->isChecked());
        EXPECT_FALSE(armazenado()->habilitado);
        EXPECT_FALSE(armazenado()->menuDigitalHabilitado);
        Navigator::instance().pop();
    }
    EXPECT_TRUE(catalogo.requestsTo().isEmpty());
}

// Switching on: without a sub-domain the message says where to fill it in and nothing is
// saved; blocking orders outside hours that do not exist asks "Loja fechada" first, whose
// "CANCELAR" saves nothing; otherwise the save runs under "Habilitando..." and the switch shows
// what was stored.
TEST_F(CatalogoOnlinePageTest, SwitchingTheCatalogueOnChecksTheSubdomainAndTheHoursThenSaves) {
    armazenar(QString());
    ASSERT_NE(abrir(QStringLiteral("catalogo_online"), QStringLiteral("CatalogoOnlinePage")), nullptr);
    ScreenTest::click(chave());
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(erro, nullptr);
    EXPECT_TRUE(textosDe(erro).contains(QStringLiteral("Preencha um subdomínio no menu \"Identificação\".")))
        << textosDe(erro).join(QLatin1Char('|')).toStdString();
    closeOpenDialogs();
    EXPECT_FALSE(chave()->isChecked());
    EXPECT_FALSE(armazenado()->habilitado);
    EXPECT_EQ(enderecoCopiado(), QStringLiteral("<hidden>"));
    Navigator::instance().pop();

    armazenar(QStringLiteral("mercadoexemplo"), /*bloquearForaDoHorario=*/true);
    ASSERT_NE(abrir(QStringLiteral("catalogo_online"), QStringLiteral("CatalogoOnlinePage")), nullptr);
    ScreenTest::click(chave());
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("btn confirmar")), nullptr);
    EXPECT_TRUE(textosDe(ScreenTest::find(QStringLiteral("btn confirmar"))->window()).contains(QStringLiteral("Loja fechada")));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("btn confirmar")) == nullptr; }));
    ScreenTest::settle();
    EXPECT_EQ(ScreenTest::find(QStringLiteral("LoadingDialog")), nullptr);
    EXPECT_FALSE(chave()->isChecked());
    EXPECT_FALSE(armazenado()->habilitado);
    EXPECT_TRUE(catalogo.requestsTo().isEmpty());

    // Confirmed this time; the platform is slow, so the progress dialog shows.
    catalogo.setLatencia(300);
    ScreenTest::click(chave());
    ScreenTest::click(ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("btn confirmar")));
    QWidget* progresso = ScreenTest::shownWhen(QStringLiteral("LoadingDialog"));
    ASSERT_NE(progresso, nullptr);
    EXPECT_TRUE(textosDe(progresso).contains(QStringLiteral("Habilitando...")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return chave()->isChecked(); }, 10000));
    EXPECT_TRUE(armazenado()->habilitado);
    EXPECT_FALSE(armazenado()->menuDigitalHabilitado);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ErrorDialog")), nullptr);
    EXPECT_EQ(enderecoCopiado(), QStringLiteral("https://mercadoexemplo.loja.example"));
    ScreenTest::settle();
    ScreenTest::saveScreenshot(QStringLiteral("catalogo_online_habilitado"));
}

// The digital menu's switch never asks about the hours, and saves only its own flag; its address
// is on the digital menu's domain.
TEST_F(CatalogoOnlinePageTest, SwitchingTheDigitalMenuOnNeverAsksAboutTheHours) {
    armazenar(QStringLiteral("mercadoexemplo"), /*bloquearForaDoHorario=*/true);
    ASSERT_NE(abrir(QStringLiteral("menu_digital"), QStringLiteral("MenuDigitalPage")), nullptr);
    ScreenTest::click(chave());
    ASSERT_TRUE(ScreenTest::waitFor([this] { return chave()->isChecked(); }, 10000));
    EXPECT_TRUE(armazenado()->menuDigitalHabilitado);
    EXPECT_FALSE(armazenado()->habilitado);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ErrorDialog")), nullptr);
    EXPECT_EQ(enderecoCopiado(), QStringLiteral("https://mercadoexemplo.cardapio.example"));
}

// "Produtos" counts the live products the channel offers: the catalogue's sold ones, the digital
// menu's shown ones; "Identificação" shows the sub-domain.
TEST_F(CatalogoOnlinePageTest, TheEntriesShowTheSubdomainAndTheCountOfProductsSold) {
    armazenar(QStringLiteral("mercadoexemplo"));
    // Neither counts for the catalogue: one deleted, one only on the digital menu.
    inserirProduto(QStringLiteral("p-apagado"), 1000,
                   {{"vendido_no_catalogo", 1},
                    {"exibido_no_menu_digital", 1},
                    {"data_hora_deletado", QStringLiteral("2026-01-01T10:00:00.000")}});
    inserirProduto(QStringLiteral("p-menu"), 1001, {{"exibido_no_menu_digital", 1}});
    const struct {
        int vendidos;
        const char* subtitulo;
    } casos[] = {{0, "Nenhum produto selecionado."}, {1, "1 produto selecionado."}, {12, "12 produtos selecionados."}};
    int inseridos = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.vendidos);
        for (; inseridos < caso.vendidos; ++inseridos)
            inserirProduto(QStringLiteral("p%1").arg(inseridos), inseridos + 1, {{"vendido_no_catalogo", 1}});
        ASSERT_NE(abrir(QStringLiteral("catalogo_online"), QStringLiteral("CatalogoOnlinePage")), nullptr);
        EXPECT_EQ(subtituloDe(QStringLiteral("Produtos")), QString::fromUtf8(caso.subtitulo));
        EXPECT_EQ(subtituloDe(QStringLiteral("Identificação")), QStringLiteral("mercadoexemplo"));
        Navigator::instance().pop();
        ASSERT_NE(abrir(QStringLiteral("menu_digital"), QStringLiteral("MenuDigitalPage")), nullptr);
        EXPECT_EQ(subtituloDe(QStringLiteral("Produtos")), QStringLiteral("1 produto selecionado."));
        Navigator::instance().pop();
    }
}

// "Produtos" opens the choice over every product, of every composition type, at the channel's
// prices, the channel's own products ticked by their flag.
TEST_F(CatalogoOnlinePageTest, TheProductChoiceTicksTheChannelsProductsByTheirFlag) {
    armazenar(QStringLiteral("mercadoexemplo"));
    inserirProduto(QStringLiteral("p-catalogo"), 1, {{"vendido_no_catalogo", 1}});
    inserirProduto(QStringLiteral("p-menu"), 2, {{"exibido_no_menu_digital", 1}});
    const QList<ProdutoDto> todos = ProdutoRepositoryLocal().getFull();
    ASSERT_EQ(todos.size(), 2);
    for (const auto& [hub, pagina, titulo, texto, plataforma, marcado] :
         {std::tuple{"catalogo_online", "CatalogoOnlinePage", "Catálogo Online", "Selecione os produtos para vender no Catálogo Online.",
                     EnumPlataformaVenda::catalogoOnline, "p-catalogo"},
          std::tuple{"menu_digital", "MenuDigitalPage", "Menu Digital", "Selecione os produtos para exibir no Menu Digital.",
                     EnumPlataformaVenda::menuDigital, "p-menu"}}) {
        SCOPED_TRACE(hub);
        escolha->dto.reset();
        ASSERT_NE(abrir(QLatin1String(hub), QLatin1String(pagina)), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Produtos")));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("SelecaoDeTeste")), nullptr);
        ASSERT_TRUE(escolha->dto);
        const ProdutoSelecionarDto& dto = *escolha->dto;
        EXPECT_EQ(dto.titulo, QString::fromUtf8(titulo));
        EXPECT_EQ(dto.subtitulo, QString::fromUtf8(texto));
        EXPECT_TRUE(dto.incluirProdutosCompostos);
        ASSERT_TRUE(dto.produtosIgnorados);
        EXPECT_TRUE(dto.produtosIgnorados->isEmpty());
        EXPECT_TRUE(dto.idsIgnorados.isEmpty());
        ASSERT_TRUE(dto.plataformaVenda);
        EXPECT_EQ(*dto.plataformaVenda, plataforma);
        EXPECT_TRUE(dto.produtosSelecionados.isEmpty()) << "ticked by the flag, not by a list read for the hub";
        ASSERT_TRUE(dto.marcadoPorProduto);
        for (const ProdutoDto& p : todos) EXPECT_EQ(dto.marcadoPorProduto(p), p.base->id == QLatin1String(marcado)) << p.descricao.toStdString();
        Navigator::instance().popRoute();
        ScreenTest::settle();
        Navigator::instance().pop();
    }
}

// The product choice's save stores only the rows whose tick changed (a tick switched on and off
// again is no change: its stock options stay), and "Produtos" then counts the ticked rows. The
// base is off here: this fixture's product service has no link to it.
TEST_F(CatalogoOnlinePageTest, TheProductChoiceSavesOnlyChangedTicksAndRecountsProducts) {
    armazenar(QStringLiteral("mercadoexemplo"));
    store.setAtivada(false);
    const struct {
        const char* id;
        bool vendido;
        bool atual;
        bool vendidoDepois;
    } linhas[] = {
        {"p-desmarcado", true, false, false},
        {"p-mantido", true, true, true},
        {"p-marcado", false, true, true},
        {"p-novo", false, true, true},
        {"p-ida-e-volta", false, false, false},
    };
    int codigo = 0;
    for (const auto& l : linhas)
        inserirProduto(QString::fromLatin1(l.id), ++codigo,
                       {{"vendido_no_catalogo", l.vendido ? 1 : 0}, {"estoque_produto_catalogo_online_habilitado", 1}});
    CanalCatalogoPage* hub = abrir(QStringLiteral("catalogo_online"), QStringLiteral("CatalogoOnlinePage"));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(subtituloDe(QStringLiteral("Produtos")), QStringLiteral("2 produtos selecionados."));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Produtos")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("SelecaoDeTeste")), nullptr);
    ASSERT_TRUE(escolha->dto && escolha->dto->marcadoPorProduto && escolha->onSave);

    // The rows as the choice makes them, opening ticked by the flag, then ticked as the table says.
    ProdutosSelecionar selecao;
    const QList<ProdutoDto> todos = ProdutoRepositoryLocal().getFull();
    for (const auto& l : linhas)
        for (const ProdutoDto& p : todos)
            if (p.base && p.base->id == QLatin1String(l.id)) {
                const bool inicial = escolha->dto->marcadoPorProduto(p);
                selecao << std::make_shared<ProdutoSelecionarStore>(p, inicial, inicial);
                selecao.last()->setSelecionado(l.atual);
            }
    ASSERT_EQ(selecao.size(), 5);
    ScreenTest::await(escolha->onSave(selecao));
    Navigator::instance().popRoute();
    ScreenTest::settle();

    for (const auto& l : linhas) {
        SCOPED_TRACE(l.id);
        const QList<SqlRow> linha = db()->rawQuery(
            QStringLiteral("SELECT vendido_no_catalogo, estoque_produto_catalogo_online_habilitado FROM produto WHERE id_produto = ?"),
            {QString::fromLatin1(l.id)});
        ASSERT_EQ(linha.size(), 1);
        EXPECT_EQ(linha[0].value(QStringLiteral("vendido_no_catalogo")).toInt(), l.vendidoDepois ? 1 : 0);
        // Only a product taken out of the catalogue loses its stock option.
        EXPECT_EQ(linha[0].value(QStringLiteral("estoque_produto_catalogo_online_habilitado")).toInt(),
                  QLatin1String(l.id) == QLatin1String("p-desmarcado") ? 0 : 1);
    }
    EXPECT_EQ(subtituloDe(QStringLiteral("Produtos")), QStringLiteral("3 produtos selecionados."));
}

// The identification page gets a clone and its answer becomes the hub's configuration; a page
// given the store itself edits it in place, and the hub shows the edit; a page closed without an
// answer changes nothing.
TEST_F(CatalogoOnlinePageTest, TheHubTakesASubPagesAnswerAndShowsEditsMadeInPlace) {
    armazenar(QStringLiteral("mercadoexemplo"));
    CanalCatalogoPage* hub = abrir(QStringLiteral("catalogo_online"), QStringLiteral("CatalogoOnlinePage"));
    ASSERT_NE(hub, nullptr);
    const std::shared_ptr<ConfiguracaoCatalogoStore> original = hub->controller().configuracaoCatalogo();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Identificação")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("IdentificacaoPage")), nullptr);
    Navigator::instance().popRoute();
    ScreenTest::settle();
    EXPECT_EQ(hub->controller().configuracaoCatalogo(), original);

    ScreenTest::click(ScreenTest::find(QStringLiteral("Identificação")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("IdentificacaoPage")), nullptr);
    std::shared_ptr<ConfiguracaoCatalogoStore> resposta = original->clone();
    resposta->setSubdominio(QStringLiteral("respondido"));
    Navigator::instance().popRoute(QVariant::fromValue(resposta));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return hub->controller().configuracaoCatalogo() == resposta; }));
    ScreenTest::settle();
    EXPECT_EQ(subtituloDe(QStringLiteral("Identificação")), QStringLiteral("respondido"));
    EXPECT_EQ(original->subdominio(), QStringLiteral("mercadoexemplo"));

    resposta->setSubdominio(QStringLiteral("nolugar"));
    ScreenTest::settle();
    EXPECT_EQ(subtituloDe(QStringLiteral("Identificação")), QStringLiteral("nolugar"));
    EXPECT_EQ(enderecoCopiado(), QStringLiteral("https://nolugar.loja.example"));
}

// The WhatsApp entry carries the "habilitado" tag while the notifications are on: the pill with
// its word on a wide page, the check mark alone on a page narrower than 350 (the page alone: the
// main window is never that narrow).
TEST_F(CatalogoOnlinePageTest, TheWhatsAppTagIsAnIconAloneBelow350) {
    armazenar(QStringLiteral("mercadoexemplo"));
    ConfigWhatsAppDto whatsapp;
    whatsapp.base = BaseDtoFields{QStringLiteral("wpp-1"), {}, {}, {}};
    whatsapp.habilitadoNoCatalogo = true;
    ConfigWhatsAppRepository().save(whatsapp, true);
    for (const int largura : {1024, 340}) {
        SCOPED_TRACE(largura);
        std::unique_ptr<QWidget> pagina(Modular::instance().buildPage(kModulo + QStringLiteral("/catalogo_online")));
        auto* hub = qobject_cast<CanalCatalogoPage*>(pagina.get());
        ASSERT_NE(hub, nullptr);
        ScreenTest::showAt(pagina.get(), QSize(largura, 700));
        ASSERT_TRUE(ScreenTest::waitFor([hub] { return !hub->controller().loading(); }));
        ScreenTest::settle();
        auto* tag = pagina->findChild<MenuItemHabilitadoWidget*>(QStringLiteral("MenuItemHabilitadoWidget"));
        ASSERT_NE(tag, nullptr);
        EXPECT_TRUE(pagina->findChild<QWidget*>(QStringLiteral("WhatsApp"))->isAncestorOf(tag));
        EXPECT_EQ(tag->compact(), largura < MenuItemHabilitadoWidget::kWideFrom);
        pagina->grab().save(ScreenTest::screenshotPath(QStringLiteral("catalogo_online_%1").arg(largura)));
    }
}

}  // namespace catalogo_online_page_test
