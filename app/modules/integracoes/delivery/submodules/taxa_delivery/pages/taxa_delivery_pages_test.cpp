/*
 * Drives the fee screens from end to end over a test database. Raiz mounts the module under a
 * small root, the fixture's helpers look into the open form and the table, and the one test adds
 * fees, has a blank form refused and reopens a saved fee. Its last part needs the fee Centro that
 * its first part stored.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "app/app_controller.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/pages/taxa_delivery_busca_page.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/taxa_delivery_module.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"

namespace taxa_delivery_pages_test {

// The fees' module under the root bindings it reaches; nobody logged in, so the operator counts
// as an administrator.
class Raiz : public Module {
public:
    std::vector<Binding> binds() const override { return {Bind::instance<AppController>(std::make_shared<AppController>())}; }
    std::vector<ModuleRoute> routes() const override {
        // A bare widget stands at the root, and the fee list is pushed on top of it.
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/taxa_delivery"), std::make_shared<TaxaDeliveryModule>())};
    }
};

class TaxaDeliveryPagesTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(); }
    // On the form shown now: a form closed before may still be on its way out.
    static bool visivelNoFormulario(const QString& chave) {
        QWidget* formulario = ScreenTest::find(QStringLiteral("TaxaDeliveryCadastroPage"));
        QWidget* w = formulario ? formulario->findChild<QWidget*>(chave) : nullptr;
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
        // A missing form or field also gives false.
        return w && !w->isHidden();
    }
    static QStringList erros() {
        QStringList textos;
        // The form must be open, as the widget found is used at once. Labels not on screen are
        // left out, so only errors the user can see are returned.
        for (QLabel* l : ScreenTest::find(QStringLiteral("TaxaDeliveryCadastroPage"))->findChildren<QLabel*>(QStringLiteral("FieldError")))
            if (l->isVisible()) textos << l->text();
        return textos;
    }
    // Reads the table directly, so the check does not depend on the service that wrote the row. A
    // deleted fee counts as absent, and an empty result stays distinct from a stored 0, which the
    // Retirada case relies on.
    std::optional<double> guardada(const QString& nome) {
        const QList<SqlRow> rows = db()->rawQuery(
            QStringLiteral("SELECT valor FROM taxa_delivery WHERE nome = ? AND data_hora_deletado IS NULL"), {nome});
        return rows.isEmpty() ? std::nullopt : std::optional<double>(rows.first().first().toDouble());
    }
};

TEST_F(TaxaDeliveryPagesTest, AFeeTypedFromTheCentsIsStoredAndListedAndTheFormRefusesWhatIsMissing) {
    Modular::instance().pushNamed(QStringLiteral("/taxa_delivery/"));
    auto* lista = ScreenTest::shownWhen<TaxaDeliveryBuscaPage>(QStringLiteral("TaxaDeliveryBuscaPage"));
    ASSERT_NE(lista, nullptr);
    // Digits are typed without separators and read as cents: 500 shows as 5,00 and is stored as
    // 5.0, 123450 shows as 1.234,50. The last case proves that a fee of zero is accepted and not
    // taken for a missing value.
    const struct {
        const char* nome;
        const char* digitado;
        const char* mostrado;
        double guardado;
    } casos[] = {
        {"Centro", "500", "5,00", 5.0},
        {"Bairro distante", "123450", "1.234,50", 1234.5},
        {"Retirada", "0", "0,00", 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
        ASSERT_TRUE(formLoaded(QStringLiteral("TaxaDeliveryCadastroPage")));
        EXPECT_FALSE(visivelNoFormulario(QStringLiteral("Excluir"))) << "a fee never saved cannot be deleted";
        EXPECT_EQ(texto(QStringLiteral("Nome")), "") << "a new form starts empty";
        digitar(QStringLiteral("Nome"), QString::fromUtf8(c.nome));
        digitar(QStringLiteral("Valor"), QString::fromUtf8(c.digitado));
        EXPECT_EQ(texto(QStringLiteral("Valor")), QString::fromUtf8(c.mostrado));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
        // The page closes in afterSave, once the service has returned, so the row can be read
        // after this wait.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("TaxaDeliveryCadastroPage")); }));
        // Exact comparison works because 5.0, 1234.5 and 0.0 have exact binary forms.
        EXPECT_EQ(guardada(QString::fromUtf8(c.nome)), c.guardado);
        EXPECT_TRUE(lista->indexOfKey(QStringLiteral("Taxa ") + QString::fromUtf8(c.nome)).isValid()) << "listed at once";
    }
    ScreenTest::saveScreenshot(QStringLiteral("taxa_delivery_lista"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    ASSERT_TRUE(formLoaded(QStringLiteral("TaxaDeliveryCadastroPage")));
    digitar(QStringLiteral("Nome"), QStringLiteral("   "));
    digitar(QStringLiteral("Valor"), QString());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ScreenTest::settle();
    // One message for each field: a name made of spaces counts as missing, just like the emptied
    // value.
    EXPECT_EQ(erros(), QStringList({"Campo obrigatório", "Campo obrigatório"}));
    ScreenTest::saveScreenshot(QStringLiteral("taxa_delivery_cadastro_recusado"));
    // A refused form stays open, so the test closes it before going back to the list.
    Navigator::instance().popRoute();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("TaxaDeliveryCadastroPage")); }));

    // Rows are addressed by the key that the page's item builds from the name.
    tocar(lista, QStringLiteral("Taxa Centro"));
    ASSERT_TRUE(formLoaded(QStringLiteral("TaxaDeliveryCadastroPage")));
    EXPECT_EQ(texto(QStringLiteral("Nome")), "Centro");
    EXPECT_TRUE(visivelNoFormulario(QStringLiteral("Excluir"))) << "saved before: it can be deleted";
}

}  // namespace taxa_delivery_pages_test
