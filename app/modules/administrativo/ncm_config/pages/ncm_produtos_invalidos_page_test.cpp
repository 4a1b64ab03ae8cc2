/*
 * Drives the invalid-NCM screen from the router down to a real database: products are stored, the
 * route is pushed, widgets are found by object name and the results are read from the list model
 * and by SQL. The fixture puts a single code, 10063021, in ncm_config, so a product is valid with
 * that code and listed with another or none. Handlers for dialogs are registered with whenShown
 * before the click that opens them, and settle() then waits for the flow to finish. The tests
 * cover the empty list, a bulk edit with save, and leaving with unsaved changes.
 */
#include "app/modules/administrativo/ncm_config/pages/ncm_produtos_invalidos_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>

#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/ncm_config/ncm_produtos_invalidos_module.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/screen_testing.h"

namespace ncm_produtos_invalidos_page_test {

// "Verificação de NCM" mounted where the settings menu has it, over a real database.
class NcmProdutosInvalidosPageTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    // Stands in for the application's root, with the bindings that the screen's module expects to
    // find above it: the settings service and the company data repository.
    class RootModule : public Module {
    public:
        std::vector<Binding> binds() const override {
            return {Bind::lazySingleton<AppConfigRepositoryLocal>(As<IAppConfigRepository>{}),
                    Bind::lazySingleton<DadosEmpresaRepositoryLocal>(As<IDadosEmpresaRepositoryLocal>{}),
                    Bind::lazySingleton<AppConfigDefaultUfRepositoryLocal>(As<IAppConfigDefaultUfRepositoryLocal>{}),
                    Bind::lazySingleton<AppConfigService>(As<IAppConfigService>{}, [](Injector& i) {
                        // The service is assembled from the three repositories bound above it,
                        // resolved by interface.
                        return std::make_shared<AppConfigService>(i.get<IAppConfigRepository>(),
                                                                  i.get<IDadosEmpresaRepositoryLocal>(),
                                                                  i.get<IAppConfigDefaultUfRepositoryLocal>());
                    })};
        }
        std::vector<ModuleRoute> routes() const override {
            // The provisional home page sits at "/" so that the tested screen has a route beneath
            // it to go back to.
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/configuracoes/ncm_produtos_invalidos"),
                                       std::make_shared<NcmProdutosInvalidosModule>())};
        }
    };

    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        // The base SetUp must have run, as it provides the database. This row makes 10063021 the
        // one code that counts as valid in the tests.
        db()->execute("INSERT INTO ncm_config (id_ncm_config, sigla_estado, codigo_ncm, excecao, "
                      "valor_tributos_nacional_federal, valor_tributos_importados_federal, valor_tributos_estadual, "
                      "valor_tributos_municipal) VALUES ('n1', 'SP', '10063021', '', 1, 2, 3, 0)");
    }

    void produto(const QString& descricao, const QString& ncm) {
        ProdutoDto p = novoProduto(descricao);
        p.ncm = ncm;
        salvar(p);
    }
    // Opens the route and waits for the list, which is shown only once loading has ended with at
    // least one row. Callers check for null, the result when the list does not appear.
    static QListView* abrir() {
        // The trailing slash addresses the module's own "/" route under its mount path.
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/ncm_produtos_invalidos/"));
        return ScreenTest::shownWhen<QListView>(QStringLiteral("Produtos NCM inválido"));
    }
};

TEST_F(NcmProdutosInvalidosPageTest, WithEveryNcmInTheTableTheListIsEmpty) {
    // The product's code equals the seeded one, so nothing is left to list and the page turns to
    // its empty message.
    produto(QStringLiteral("Arroz"), QStringLiteral("10063021"));
    Modular::instance().pushNamed(QStringLiteral("/configuracoes/ncm_produtos_invalidos/"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Nenhum produto encontrado")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("ncm_produtos_invalidos_vazio"));
}

TEST_F(NcmProdutosInvalidosPageTest, SelectedRowsTakeTheTypedNcmAndSavingReloadsWhatIsStillInvalid) {
    // One product has a code missing from the table and the other has no code at all; both must be
    // listed.
    produto(QStringLiteral("Arroz Branco"), QStringLiteral("10069999"));
    produto(QStringLiteral("Feijão Preto"), QString());
    QListView* lista = abrir();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([lista] { return lista->model()->rowCount() == 2; }));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Editar NCM"))) << "no selection, no edit button";
    EXPECT_TRUE(lista->model()->index(1, 0).data().toString().contains(QStringLiteral("Sem NCM")));
    EXPECT_TRUE(lista->model()->index(0, 0).data().toString().contains(QStringLiteral("Sem cód. de barras")));
    // One click selects both rows, and the edit button, hidden until now, must appear.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Selecionar todos")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Editar NCM")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("ncm_produtos_invalidos_selecionados_1366x768"));

    ScreenTest::whenShown(QStringLiteral("EditarNcmDialog"), [](QWidget*) {
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Código NCM"));
        ASSERT_NE(campo, nullptr);
        // The letter is dropped, leaving 10063021999, and the field then stops at eight digits:
        // 10063021.
        ScreenTest::type(campo, QStringLiteral("1006a3021999"));
        EXPECT_EQ(campo->text(), QStringLiteral("10063021")) << "digits only, eight at most";
        ScreenTest::saveScreenshot(QStringLiteral("ncm_editar_dialog"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Editar NCM")));
    ASSERT_TRUE(ScreenTest::settle());
    // The list already shows the new code although nothing has been saved, and the row stays
    // listed until the reload.
    EXPECT_TRUE(lista->model()->index(0, 0).data().toString().contains(QStringLiteral("NCM: 10063021")));

    // salvar() waits for this confirmation before it reloads, so without the handler the list
    // would never be read again.
    ScreenTest::whenShown(QStringLiteral("btn ok success"), [](QWidget* ok) { ScreenTest::click(ok); }, 10000);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_TRUE(ScreenTest::settle());
    // Both products were selected, so both rows in the database must carry the new code.
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE ncm = '10063021'"), 2);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Nenhum produto encontrado")), nullptr) << "both are valid now";
}

TEST_F(NcmProdutosInvalidosPageTest, LeavingWithChangesAsksAndCancelKeepsThem) {
    produto(QStringLiteral("Arroz Branco"), QStringLiteral("10069999"));
    QListView* lista = abrir();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([lista] { return lista->model()->rowCount() == 1; }));
    // Ticks the row through the model, as a click on its box would; the resulting dataChanged
    // makes the page show the edit button.
    lista->model()->setData(lista->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    ScreenTest::whenShown(QStringLiteral("EditarNcmDialog"), [](QWidget*) {
        ScreenTest::type(ScreenTest::find(QStringLiteral("Código NCM")), QStringLiteral("10063021"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Editar NCM")));
    ASSERT_TRUE(ScreenTest::settle());

    // With a change pending, the back button must bring up the confirmation sheet, and cancelling
    // it must neither save nor pop the route.
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [](QWidget*) {
        ScreenTest::saveScreenshot(QStringLiteral("ncm_produtos_invalidos_sair"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn cancelar")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_NE(ScreenTest::find(QStringLiteral("NcmProdutosInvalidosPage")), nullptr) << "the screen stays";
    // The typed code survives the cancelled exit in the list, while the count below proves that it
    // never reached the database.
    EXPECT_TRUE(lista->model()->index(0, 0).data().toString().contains(QStringLiteral("NCM: 10063021")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE ncm = '10063021'"), 0);
}

}  // namespace ncm_produtos_invalidos_page_test
