/*
 * Drives the fiscal settings screens as a user would and checks both what is shown and what is
 * stored. The fixture mounts the fiscal module under a small root module that supplies the
 * service, and its helpers open the outgoing rules, choose a row in a picker, save, and read back
 * the live row. Three tests cover the outgoing rules and one the CFOP table.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "app/modules/administrativo/fiscal/fiscal_module.h"
#include "app/modules/administrativo/fiscal/pages/configuracao_fiscal_saida_page.h"
#include "app/modules/administrativo/nfe_config/testdata/nfe_config_database_test.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/app_module_provisorio.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/screen_testing.h"

namespace fiscal_pages_test {

// The fiscal settings menu and the default outgoing rules on a real database, mounted where
// the settings menu has them.
class FiscalPagesTest : public RoutedScreenTest<NfeConfigDatabaseTest> {
protected:
    // Supplies the service that ConfiguracaoFiscalSaidaModule asks the injector for, and mounts
    // the routes the tests visit.
    class RootModule : public Module {
    public:
        explicit RootModule(std::shared_ptr<ConfiguracaoFiscalService> service) : service_(std::move(service)) {}
        std::vector<Binding> binds() const override { return {Bind::instance(service_)}; }
        std::vector<ModuleRoute> routes() const override {
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/configuracoes/fiscal"), std::make_shared<FiscalModule>())};
        }

    private:
        std::shared_ptr<ConfiguracaoFiscalService> service_;
    };

    std::shared_ptr<Module> rootModule() override {
        return std::make_shared<RootModule>(
            std::make_shared<ConfiguracaoFiscalService>(std::make_shared<ConfiguracaoFiscalRepositoryLocal>()));
    }

    // Opens "Configuração fiscal padrão" from the fiscal settings menu, once its fields are in.
    static void abrirPelaSaida() {
        // An ASSERT in a helper leaves only that helper, which is why the tests wrap these calls
        // in ASSERT_NO_FATAL_FAILURE.
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/fiscal/"));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Configurações fiscais")), nullptr);
        QWidget* saida = ScreenTest::shownWhen(QStringLiteral("Saída"));
        ASSERT_NE(saida, nullptr);
        ScreenTest::click(saida);
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("CSOSN ICMS")), nullptr);
    }
    // Taps the box `campo` and, in its picker, the row starting with `codigo` (none: closes it).
    static void escolher(const QString& campo, const QString& codigo, QStringList* linhas = nullptr) {
        // Registered before the tap below, so it is in place when the picker opens. The callback
        // writes through linhas, so the caller's list has to outlive the settle() at the end.
        ScreenTest::whenShown(QStringLiteral("CodigoFiscalSearchWidget"), [codigo, linhas](QWidget* pagina) {
            auto* lista = ScreenTest::find<QListWidget>(QStringLiteral("CodigoFiscalSearchLista"));
            ASSERT_NE(lista, nullptr);
            if (linhas)
                for (int i = 0; i < lista->count(); ++i) linhas->append(lista->item(i)->text());
            // The row count in the name keeps the images of the two pickers apart: 6 for CSOSN, 11
            // for PIS/COFINS.
            ScreenTest::saveScreenshot(QStringLiteral("configuracao_fiscal_picker_%1").arg(lista->count()));
            if (codigo.isEmpty()) {
                ScreenTest::click(pagina->findChild<QWidget*>(QStringLiteral("AppBarBack")));
                return;
            }
            // The separator is part of the match, so a code fits only as a whole: "10" would not
            // pick the row of "102".
            for (int i = 0; i < lista->count(); ++i)
                if (lista->item(i)->text().startsWith(codigo + QStringLiteral(" - ")))
                    return ScreenTest::clickRow(lista, lista->model()->index(i, 0));
            ADD_FAILURE() << "no row " << codigo.toStdString();
        });
        ScreenTest::click(ScreenTest::find(campo));
        ASSERT_TRUE(ScreenTest::settle());
    }
    static void salvar() { ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar"))); }
    // Reads the live row as nine values in the order of the SELECT, so index 0 is cst_icms, 4 is
    // c_class_trib and 8 is p_red_aliq_cbs. An empty list means there is no live row, so callers
    // check the size before indexing.
    QVariantList linha() {
        const auto rows = db()->rawQuery(
            "SELECT cst_icms, p_red_bc_efet_icms, p_aliq_efet_icms, cst_pis_cofins, c_class_trib, p_ibs_uf, "
            "p_red_aliq_ibs_uf, p_cbs, p_red_aliq_cbs FROM config_fiscal WHERE data_hora_deletado IS NULL");
        QVariantList valores;
        if (rows.isEmpty()) return valores;
        for (const char* coluna : {"cst_icms", "p_red_bc_efet_icms", "p_aliq_efet_icms", "cst_pis_cofins", "c_class_trib",
                                   "p_ibs_uf", "p_red_aliq_ibs_uf", "p_cbs", "p_red_aliq_cbs"})
            valores.append(rows.first().value(QString::fromLatin1(coluna)));
        return valores;
    }

};

// Takes one row through the whole page: shown as stored, changed by both pickers, saved and read
// back.
TEST_F(FiscalPagesTest, TheStoredRulesOpenFromTheMenuAndTheEffectiveIcmsFieldsFollowCsosn500) {
    // Gives the effective ICMS columns values, so that finding them null after the save shows they
    // were cleared, and sets a CBS reduction that the test never edits.
    db()->execute("UPDATE config_fiscal SET p_red_bc_efet_icms = 10, p_aliq_efet_icms = 7.5, p_red_aliq_cbs = 40");
    Modular::instance().pushNamed(QStringLiteral("/configuracoes/fiscal/"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("CFOP")), nullptr);
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("configuracoes_fiscais_menu"));
    ASSERT_NO_FATAL_FAILURE(abrirPelaSaida());
    EXPECT_TRUE(texto(QStringLiteral("CSOSN ICMS")).startsWith(QStringLiteral("500 - "))) << texto(QStringLiteral("CSOSN ICMS")).toStdString();
    EXPECT_TRUE(texto(QStringLiteral("CST PIS/COFINS")).startsWith(QStringLiteral("99 - ")));
    EXPECT_EQ(texto(QStringLiteral("Classificação tributária do IBS/CBS")), QStringLiteral("000001"));
    EXPECT_EQ(texto(QStringLiteral("Alíquota do ICMS efetiva")), QStringLiteral("7,50"));
    EXPECT_EQ(texto(QStringLiteral("Redução da alíquota da CBS")), QStringLiteral("40,00"));
    EXPECT_EQ(texto(QStringLiteral("Redução da alíquota do IBS (UF)")), QStringLiteral("0,00")) << "absent shows 0";
    ScreenTest::saveScreenshot(QStringLiteral("configuracao_fiscal_padrao_csosn500_1366x768"));

    // An empty code closes the picker by its back button, after its rows have been collected.
    QStringList linhas;
    ASSERT_NO_FATAL_FAILURE(escolher(QStringLiteral("CSOSN ICMS"), QString(), &linhas));
    EXPECT_EQ(linhas.size(), 6) << "every CSOSN row is offered";
    EXPECT_TRUE(texto(QStringLiteral("CSOSN ICMS")).startsWith(QStringLiteral("500 - "))) << "closing chooses nothing";
    ASSERT_NO_FATAL_FAILURE(escolher(QStringLiteral("CSOSN ICMS"), QStringLiteral("102")));
    EXPECT_TRUE(texto(QStringLiteral("CSOSN ICMS")).startsWith(QStringLiteral("102 - ")));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Alíquota do ICMS efetiva")), nullptr) << "only CSOSN 500 shows them";
    // escolher() appends, so without this the count below would be 6 + 11 = 17.
    linhas.clear();
    ASSERT_NO_FATAL_FAILURE(escolher(QStringLiteral("CST PIS/COFINS"), QStringLiteral("07"), &linhas));
    EXPECT_EQ(linhas.size(), 11) << "49, other exit operations, among them";
    ScreenTest::saveScreenshot(QStringLiteral("configuracao_fiscal_padrao_csosn102"));

    salvar();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Configurações fiscais")), nullptr) << "the page leaves after saving";
    const QVariantList salvo = linha();
    ASSERT_EQ(salvo.size(), 9);
    EXPECT_EQ(salvo[0].toString(), QStringLiteral("102"));
    EXPECT_TRUE(salvo[1].isNull() && salvo[2].isNull()) << "the effective ICMS values go with CSOSN 500";
    EXPECT_EQ(salvo[3].toString(), QStringLiteral("07"));
    // Untouched in the form, so the 40 has gone from the row through the field and back.
    EXPECT_DOUBLE_EQ(salvo[8].toDouble(), 40);
}

// Both cases keep the stored CSOSN 500, so the effective ICMS fields stay visible and are saved
// with the rest.
TEST_F(FiscalPagesTest, SavedFieldsStoreBlankPercentagesAsZeroAndABlankClassificationAsAbsent) {
    struct Case {
        const char* nome;
        QString classificacao;
        QString ibs;
        // Null: stored as absent.
        QString classificacaoSalva;
        double ibsSalvo;
    };
    // In the second case 12a34567 loses its letter and its seventh digit, and the digits 1750 are
    // read with the last two as decimals, which makes 17,50.
    const std::vector<Case> cases = {
        {"blank fields", QString(), QString(), QString(), 0},
        {"digits only, at most six", QStringLiteral("12a34567"), QStringLiteral("1750"), QStringLiteral("123456"), 17.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // Goes back to the start page so that each case opens the form anew; the second begins
        // from the row the first has saved.
        Modular::instance().navigate(QStringLiteral("/"));
        ASSERT_NO_FATAL_FAILURE(abrirPelaSaida());
        digitar(QStringLiteral("Classificação tributária do IBS/CBS"), c.classificacao);
        digitar(QStringLiteral("Alíquota do IBS (UF)"), c.ibs);
        digitar(QStringLiteral("Alíquota do ICMS efetiva"), QString());
        salvar();
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Configurações fiscais")), nullptr);
        const QVariantList salvo = linha();
        ASSERT_EQ(salvo.size(), 9);
        EXPECT_EQ(salvo[0].toString(), QStringLiteral("500"));
        if (c.classificacaoSalva.isNull())
            EXPECT_TRUE(salvo[4].isNull()) << salvo[4].toString().toStdString();
        else
            EXPECT_EQ(salvo[4].toString(), c.classificacaoSalva);
        EXPECT_DOUBLE_EQ(salvo[5].toDouble(), c.ibsSalvo);
        EXPECT_FALSE(salvo[2].isNull()) << "a blank shown percentage stores 0";
        EXPECT_DOUBLE_EQ(salvo[2].toDouble(), 0);
    }
}

// Saves twice: first with empty boxes, which the required check stops, then with both chosen, when
// the form is valid but there is no row to update.
TEST_F(FiscalPagesTest, WithoutAStoredRowTheBoxesAreRequiredAndNothingIsStored) {
    db()->execute("DELETE FROM config_fiscal");
    ASSERT_NO_FATAL_FAILURE(abrirPelaSaida());
    EXPECT_EQ(texto(QStringLiteral("CSOSN ICMS")), QString());
    salvar();
    ASSERT_TRUE(ScreenTest::settle());
    QWidget* box = ScreenTest::find(QStringLiteral("CSOSN ICMS"));
    BuscaWidget* busca = nullptr;
    // The key may belong to a widget inside the box, so the search climbs the parents until it
    // meets the BuscaWidget.
    for (QWidget* w = box; w && !busca; w = w->parentWidget()) busca = qobject_cast<BuscaWidget*>(w);
    ASSERT_NE(busca, nullptr);
    EXPECT_EQ(busca->shownError(), QStringLiteral("Campo obrigatório"));
    ScreenTest::saveScreenshot(QStringLiteral("configuracao_fiscal_padrao_obrigatorio"));

    ASSERT_NO_FATAL_FAILURE(escolher(QStringLiteral("CSOSN ICMS"), QStringLiteral("103")));
    ASSERT_NO_FATAL_FAILURE(escolher(QStringLiteral("CST PIS/COFINS"), QStringLiteral("99")));
    salvar();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_NE(ScreenTest::find(QStringLiteral("ConfiguracaoFiscalSaidaPage")), nullptr) << "the page stays";
    // There is no filter on data_hora_deletado here, so a row marked as deleted would fail the
    // check too.
    EXPECT_TRUE(db()->rawQuery("SELECT 1 FROM config_fiscal").isEmpty());
}

// Checks the model through the view, then shows the same page in portrait and returns to the menu.
TEST_F(FiscalPagesTest, TheCfopEntryOpensTheFixedTableInEitherOrientation) {
    Modular::instance().pushNamed(QStringLiteral("/configuracoes/fiscal/"));
    QWidget* cfop = ScreenTest::shownWhen(QStringLiteral("CFOP"));
    ASSERT_NE(cfop, nullptr);
    ScreenTest::click(cfop);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfiguracaoFiscalCfopPage")), nullptr) << "no dead end";
    auto* lista = ScreenTest::find<QAbstractItemView>(QStringLiteral("CFOP lista"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->model()->rowCount(), 15);
    // data() without a role reads DisplayRole, which holds a single line; the tooltip adds the
    // kind below it.
    EXPECT_EQ(lista->model()->index(1, 0).data().toString(), QStringLiteral("5102 - Venda de mercadoria de terceiros"));
    EXPECT_EQ(lista->model()->index(1, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("5102 - Venda de mercadoria de terceiros\nVenda/Compra normal"));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("configuracao_fiscal_cfop_1366x768"));
    ScreenTest::showAt(window.get(), ScreenTest::kPortrait);
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("configuracao_fiscal_cfop_portrait"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
    EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("Configurações fiscais")), nullptr) << "back to the menu";
}

}  // namespace fiscal_pages_test
