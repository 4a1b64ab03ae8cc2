#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>

#include "app/modules/mesas_comandas/pages/mesas_comandas_page.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/testdata/app_database_test.h"
#include "testing/screen_testing.h"

namespace mesas_comandas_page_test {

// The list over a counter that only keeps the sale it was opened with.
class RootModule : public Module {
public:
    RootModule(std::shared_ptr<QVariantMap> aberturaPdv, std::shared_ptr<IVendaService> vendas)
        : aberturaPdv_(std::move(aberturaPdv)), vendas_(std::move(vendas)) {}
    std::vector<ModuleRoute> routes() const override {
        const std::shared_ptr<QVariantMap> abertura = aberturaPdv_;
        const std::shared_ptr<IVendaService> vendas = vendas_;
        return {ModuleRoute::child(QStringLiteral("/mesas_comandas/"),
                                   [vendas](Injector&, const RouteArgs&) {
                                       return new MesasComandasPage(std::make_shared<VendaAtendimentoRepository>(), vendas);
                                   }),
                ModuleRoute::child(QStringLiteral("/pdv/"), [abertura](Injector&, const RouteArgs& args) {
                    *abertura = args.data;
                    auto* widget = new QWidget;
                    widget->setObjectName(QStringLiteral("PdvPage"));
                    return widget;
                })};
    }

private:
    std::shared_ptr<QVariantMap> aberturaPdv_;
    std::shared_ptr<IVendaService> vendas_;
};

class MesasComandasPageTest : public AppDatabaseTest {
protected:
    // A table service of sale `idVenda` named `identificador` on a table, a tab or neither.
    void atendimento(const char* idVenda, const char* identificador, const char* mesa, const char* comanda,
                     bool finalizada = false, bool sessaoExcluida = false) {
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", idVenda}, {"tipo_venda", 3}, {"valor_total_liquido", 0},
                                    {"data_hora_criado", "2026-01-02T09:00:00.000"},
                                    {"data_hora_finalizada", finalizada ? QVariant("2026-01-02T10:00:00.000") : QVariant()}});
        ColumnMap sessao{{"id_venda_atendimento", QString("a") + idVenda},
                         {"id_venda", idVenda},
                         {"identificador", identificador},
                         {"data_hora_criado", "2026-01-02T09:00:00.000"},
                         {"data_hora_deletado", sessaoExcluida ? QVariant("2026-01-02T09:30:00.000") : QVariant()}};
        if (mesa) {
            VendaBancoFixture::inserir(*db(), "mesa_config", {{"id_mesa_config", mesa}, {"numero", QString(identificador).toInt()}});
            sessao.insert("id_mesa_config", mesa);
        }
        if (comanda) {
            VendaBancoFixture::inserir(*db(), "comanda_config", {{"id_comanda_config", comanda}, {"numero", QString(identificador).toInt()}});
            sessao.insert("id_comanda_config", comanda);
        }
        VendaBancoFixture::inserir(*db(), "venda_atendimento", sessao);
    }
};

TEST_F(MesasComandasPageTest, OpenServicesAreListedAndATapOpensTheirSaleAtTheCounter) {
    AppTheme().apply(*qApp);
    atendimento("v1", "4", "m4", nullptr);
    atendimento("v2", "12", nullptr, "c12");
    atendimento("v3", "#7", nullptr, nullptr);
    atendimento("v4", "5", "m5", nullptr, true);
    atendimento("v5", "6", "m6", nullptr, false, true);

    VendaService::Dependencias dependencias;
    dependencias.repository = std::make_shared<VendaRepositoryLocal>();
    auto vendas = std::make_shared<VendaService>(dependencias);
    auto abertura = std::make_shared<QVariantMap>();
    Modular::instance().start(std::make_shared<RootModule>(abertura, vendas));
    auto window = std::make_unique<MainWindow>();
    Navigator::instance().setMainWindow(window.get());
    ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    Modular::instance().navigate(QStringLiteral("/mesas_comandas/"));
    auto* pagina = qobject_cast<MesasComandasPage*>(ScreenTest::shownWhen(QStringLiteral("MesasComandasPage")));
    ASSERT_NE(pagina, nullptr);
    // Finished sales and deleted sessions are not open.
    EXPECT_EQ(pagina->linhas(), (QStringList{"#7", "Comanda 12", "Mesa 4"}));
    ScreenTest::saveScreenshot(QStringLiteral("mesas_comandas_abertos"));

    auto* lista = ScreenTest::find<QListView>(QStringLiteral("ListaAtendimentosAbertos"));
    const QModelIndex mesa4 = lista->model()->index(2, 0);
    ScreenTest::clickRow(lista, mesa4);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return window->currentPageName() == QStringLiteral("/pdv/"); }));
    EXPECT_EQ(abertura->value(QStringLiteral("tipoVenda")).toInt(), static_cast<int>(EnumTipoVenda::atendimento));
    const auto venda = abertura->value(QStringLiteral("venda")).value<std::shared_ptr<VendaStore>>();
    ASSERT_TRUE(venda);
    EXPECT_EQ(venda->base().id, QStringLiteral("v1"));
    // The sale goes with the counter, while the test's clock still stands.
    abertura->clear();

    // Back from the counter, a service finished meanwhile is gone.
    db()->execute("UPDATE venda SET data_hora_finalizada = '2026-01-02T11:00:00.000' WHERE id_venda = 'v1'");
    Navigator::instance().popRoute();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return pagina->linhas() == QStringList{"#7", "Comanda 12"}; }));

    ScreenTest::stopWatching();
    Modular::instance().stop();
    Navigator::instance().setMainWindow(nullptr);
}

}  // namespace mesas_comandas_page_test
