#pragma once

#include <QApplication>
#include <QKeyEvent>

#include "app/app_controller.h"
#include "app/app_module.h"
#include "app/app_module_provisorio.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/configuracao_ifood_module.h"
#include "app/modules/pdv/pages/pdv_page.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/pdv_module.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/flow_testing.h"
#include "testing/venda_de_teste.h"

// The sale screen as the shell opens it, on a real database file: a company in São Paulo,
// this device "d1", the groups "Bebidas" and "Açougue" with a few products, and the clock at
// 2 January 2026 10:00. `abrir` shows the counter in a window of the given size.
class PdvTelaTest : public ProdutoDatabaseTest {
protected:
    class RootModule : public Module {
    public:
        RootModule(std::shared_ptr<AppController> app, std::vector<ModuleRoute> outras)
            : app_(std::move(app)), outras_(std::move(outras)) {}
        std::vector<Binding> binds() const override {
            std::vector<Binding> binds = AppModule::sharedBinds();
            binds.push_back(Bind::instance(app_));
            return binds;
        }
        // The receipts and the marketplace settings, as the shell's root holds them: the
        // register's opening prints through the receipts, and the sale services read the settings.
        std::vector<std::shared_ptr<Module>> imports() const override {
            return {std::make_shared<ComprovanteExportModule>(), std::make_shared<ConfiguracaoIFoodModule>()};
        }
        std::vector<ModuleRoute> routes() const override {
            std::vector<ModuleRoute> rotas{
                ModuleRoute::mount(QStringLiteral("/pdv"), std::make_shared<PdvModule>()),
                ModuleRoute::mount(QStringLiteral("/dashboard"), std::make_shared<AppModuleProvisorio>("Início")),
                ModuleRoute::mount(QStringLiteral("/mesas_comandas"), std::make_shared<AppModuleProvisorio>("Mesas")),
                ModuleRoute::mount(QStringLiteral("/produto"),
                                   std::make_shared<AppModuleProvisorio>("Produtos", QStringList{"/adicionar"}))};
            rotas.insert(rotas.end(), outras_.begin(), outras_.end());
            return rotas;
        }

    private:
        std::shared_ptr<AppController> app_;
        std::vector<ModuleRoute> outras_;
    };

    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        AppTheme().apply(*qApp);
        central.setIdDispositivo(QStringLiteral("d1"));
        db()->execute("UPDATE app_config SET serial_hardware = 'este-computador', serial_aplicativo = 'APP-1'");
        VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "sp"}, {"codigo_cidade", 3550308}, {"descricao", "São Paulo"}, {"sigla_estado", "SP"}});
        VendaBancoFixture::inserir(*db(), "dados_empresa", {{"id_dados_empresa", "e1"}, {"cpf_cnpj", "12345678000195"}, {"id_cidade", "sp"}});
        grupo("bebidas", "Bebidas");
        grupo("acougue", "Açougue");
        produto("agua", "Água Mineral 500ml", "bebidas", 3.5, {"7890001"});
        produto("suco", "Suco de Uva 1L", "bebidas", 9, {"7890002"});
        produto("picanha", "Picanha", "acougue", 80, {"7890003"}, "KG");
    }

    void TearDown() override {
        ScreenTest::stopWatching();
        ScreenTest::settle(3000);
        Modular::instance().stop();
        Navigator::instance().setMainWindow(nullptr);
        window.reset();
        ProdutoDatabaseTest::TearDown();
    }

    void grupo(const QString& id, const QString& descricao) {
        VendaBancoFixture::inserir(*db(), "prod_grupo", {{"id_prod_grupo", id}, {"descricao", descricao},
                                                         {"data_hora_criado", "2026-01-01T00:00:00.000"}});
        VendaBancoFixture::inserir(*db(), "prod_subgrupo", {{"id_prod_subgrupo", id + "-sub"}, {"id_prod_grupo", id},
                                                            {"descricao", descricao},
                                                            {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    }

    void produto(const QString& id, const QString& descricao, const QString& idGrupo, double preco,
                 const QStringList& codigos, const QString& unidadeProduto = "UN") {
        ProdutoDto p = novoProduto(descricao);
        p.base->id = id;
        p.prodUnidade = unidade(unidadeProduto);
        p.prodGrupo.base->id = idGrupo;
        p.prodSubgrupo.base->id = idGrupo + "-sub";
        p.precoVenda = preco;
        p.qtdEstoque = 10;
        for (const QString& codigo : codigos) {
            p.codigosBarras << ProdCodBarrasDto(codigo, id);
            p.codigosBarras.last().base = BaseDtoFields();
        }
        repository.save(p);
    }

    void abrirCaixaNoBanco() {
        db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, id_dispositivo, data_abertura) "
                      "VALUES ('fc1', 'd1', '2026-01-02T08:00:00.000')");
    }

    // Goes to "/pdv/" with `dados` in a window of `size`, as the shell does; opened from
    // `rotaAbaixoDoPdv` when one is set (the home itself, or the tables screen opened from it).
    void navegarAoPdv(QSize size, const QVariantMap& dados = {}) {
        Modular::instance().start(std::make_shared<RootModule>(app, rotasAlemDoPdv));
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), size);
        if (rotaAbaixoDoPdv.isEmpty()) {
            Modular::instance().navigate(QStringLiteral("/pdv/"), dados);
            return;
        }
        Modular::instance().navigate(QStringLiteral("/dashboard/"));
        if (rotaAbaixoDoPdv != QStringLiteral("/dashboard/")) Modular::instance().pushNamed(rotaAbaixoDoPdv);
        aberturaDoPdv = Modular::instance().pushNamed(QStringLiteral("/pdv/"), dados);
    }

    // The app closed and the register with it, so the next case of a table opens the counter afresh.
    void fecharBalcao() {
        Modular::instance().stop();
        Navigator::instance().setMainWindow(nullptr);
        window.reset();
        db()->execute("DELETE FROM fechamento_caixa");
    }

    // Opens "/pdv/" with `dados` in a window of `size` and waits until the counter loaded; the
    // offer to open the register is cancelled when it comes.
    PdvPage* abrir(QSize size, const QVariantMap& dados = {}) {
        navegarAoPdv(size, dados);
        PdvPage* page = ScreenTest::shownWhen<PdvPage>(QStringLiteral("PdvPage"), [](PdvPage* p) {
            return !p->controller()->isLoading();
        });
        if (page && !page->controller()->temCaixaAberto() && page->controller()->isNegociacao())
            ScreenTest::ifShown(QStringLiteral("AberturaCaixaDialog"), [](QWidget*) {
                if (QAbstractButton* cancelar = ScreenTest::findButton(QStringLiteral("CANCELAR"))) cancelar->click();
            }, 2000);
        ScreenTest::settle(3000);
        return page;
    }

    // A key pressed where the counter listens (no text box holding the focus).
    void tecla(PdvPage* page, Qt::Key key, const QString& texto = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, texto);
        QApplication::sendEvent(page, &press);
    }

    // A composed line of two half flavours, the way the sale model builds one.
    static std::shared_ptr<VendaItemComposicaoStore> pizzaMeiaMeia(VendaItemStores& itens) {
        VendaItemStores sabores;
        for (const auto& [nome, preco] : {std::pair{QStringLiteral("Calabresa"), 40.0}, std::pair{QStringLiteral("Marguerita"), 50.0}}) {
            sabores << linhaDeVenda(nome, nome.toLower(), nome, 0.5, preco);
        }
        VendaItemComposicaoStore::Campos campos;
        campos.base = BaseStoreFields(QStringLiteral("pizza-1"));
        campos.descricao = QStringLiteral("Pizza grande");
        campos.descricaoUnidade = QStringLiteral("UN");
        campos.qtd = 1;
        campos.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
        campos.idProduto = QStringLiteral("pizza");
        campos.itens = sabores;
        auto composicao = std::make_shared<VendaItemComposicaoStore>(std::move(campos));
        for (const auto& s : sabores) s->composicao = composicao;
        itens += sabores;
        return composicao;
    }

    ManualClock relogio{QDateTime(QDate(2026, 1, 2), QTime(10, 0))};
    std::shared_ptr<AppController> app = std::make_shared<AppController>();
    std::unique_ptr<MainWindow> window;
    QString rotaAbaixoDoPdv;
    // Modules mounted beside the counter's, for the screens a test opens from it.
    std::vector<ModuleRoute> rotasAlemDoPdv;
    // The counter's answer when it was pushed above `rotaAbaixoDoPdv`.
    std::optional<RouteResult> aberturaDoPdv;
};
