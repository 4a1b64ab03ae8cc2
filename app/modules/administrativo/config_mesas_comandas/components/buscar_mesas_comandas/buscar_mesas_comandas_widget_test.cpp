/*
 * Tests the table-or-tab box with its real controller and service over stored settings, inside a
 * routed window. The fixture stores settings, places a box on the current page and reads its
 * caption. One test walks through the combinations of settings, the other follows text from the
 * field to the controller and back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "app/modules/administrativo/config_mesas_comandas/components/buscar_mesas_comandas/buscar_mesas_comandas_widget.h"
#include "app/modules/administrativo/config_mesas_comandas/factories/config_mesas_comandas_store_factory.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"

namespace buscar_mesas_comandas_widget_test {

// The smallest root module the routed window can open: a single route showing an empty page to
// host the box.
class Raiz : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; })};
    }
};

// The box over the settings stored in a real database file.
class BuscarMesasComandasWidgetTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(); }

    void guardar(bool habilitado, EnumTipoAtendimentoConfig tipo) {
        ConfigMesasComandasDto config = ConfigMesasComandasStoreFactory::toDto(*ConfigMesasComandasStoreFactory::novo());
        // Prefers the stored row over the defaults, so a later call changes that row's two fields
        // and keeps the rest.
        if (const auto stored = service->get()) config = *stored;
        config.habilitado = habilitado;
        config.tipoAtendimento = tipo;
        service->saveOrUpdate(config);
    }
    BuscarMesasComandasWidget* mostrar(BuscarMesasComandasWidgetController& controller) {
        // The box becomes a child of the current page, and the controller must be created by the
        // test because the box does not own it.
        auto* box = new BuscarMesasComandasWidget(&controller, window->currentPage());
        // No layout places the box on the empty page, so it gets a fixed position and its own
        // preferred height.
        box->setGeometry(20, 20, 340, box->sizeHint().height());
        EXPECT_TRUE(ScreenTest::settle());
        return box;
    }
    // Works because the caption is the box's own label and is created first.
    static QString legenda(BuscarMesasComandasWidget* box) { return box->findChild<QLabel*>()->text(); }

    std::shared_ptr<ConfigMesasComandasService> service = std::make_shared<ConfigMesasComandasService>();
};

TEST_F(BuscarMesasComandasWidgetTest, ShowsOnlyWhileServiceIsOnNamingTablesOrTabsAsTheSettingsDo) {
    using E = EnumTipoAtendimentoConfig;
    // The last case shows that the caption follows the stored type even while the service is off
    // and the box is hidden.
    const struct {
        const char* nome;
        std::optional<std::pair<bool, E>> guardado;
        bool mostra;
        const char* legenda;
    } casos[] = {
        {"nothing stored", std::nullopt, false, "Mesa"},
        {"tables on", std::pair{true, E::mesas}, true, "Mesa"},
        {"tabs on", std::pair{true, E::comandas}, true, "Comanda"},
        {"tabs off", std::pair{false, E::comandas}, false, "Comanda"},
    };
    for (const auto& caso : casos) {
        // The case without stored settings has to stay first: settings saved by one case remain
        // for the next.
        if (caso.guardado) guardar(caso.guardado->first, caso.guardado->second);
        // A new controller and box per case, because the settings are read when the box is built.
        BuscarMesasComandasWidgetController controller(service);
        BuscarMesasComandasWidget* box = mostrar(controller);
        EXPECT_EQ(box->isVisible(), caso.mostra) << caso.nome;
        EXPECT_EQ(legenda(box), caso.legenda) << caso.nome;
        EXPECT_EQ(controller.isComandaOrMesa(), QString(caso.legenda) == "Comanda") << caso.nome;
        // Removed before the controller goes out of scope, and so that boxes do not pile up on the
        // shared page.
        delete box;
    }
}

TEST_F(BuscarMesasComandasWidgetTest, TheTypedIdentifierIsKeptAsTypedAndAnEmptiedFieldRestrictsNothing) {
    guardar(true, EnumTipoAtendimentoConfig::comandas);
    BuscarMesasComandasWidgetController controller(service);
    BuscarMesasComandasWidget* box = mostrar(controller);
    for (QSize size : {ScreenTest::kLandscape, QSize(1024, 768)}) {
        window->resize(size);
        // clear sends no textEdited, so in the second pass the controller still holds the earlier
        // text until the first key is typed.
        box->campo()->clear();
        ScreenTest::type(box->campo(), QStringLiteral(" 12 "));
        EXPECT_EQ(controller.identificador(), " 12 ") << "not trimmed";
        ASSERT_TRUE(ScreenTest::settle());
        ScreenTest::saveScreenshot(QStringLiteral("buscar_mesas_comandas_%1").arg(size.width()));
    }
    box->campo()->selectAll();
    // A real key press is used because it raises textEdited, the signal the box listens to; the
    // emptied text then reaches the controller as nullopt.
    ScreenTest::press(box->campo(), Qt::Key_Backspace);
    EXPECT_EQ(controller.identificador(), std::nullopt);

    // Covers the opposite direction: the field is empty, the controller changes to 7, and the
    // signal makes the box write it into the field.
    controller.setIdentificador(QStringLiteral("7"));
    EXPECT_EQ(box->campo()->text(), "7") << "set by the hosting screen";
}

}  // namespace buscar_mesas_comandas_widget_test
