/*
 * Checks the order-options controllers against real tables, without pages or a window. Each test
 * stores its devices, coupons or settings first and then loads a controller, because loading takes
 * a copy of what is stored at that moment. Changes made to that copy reach the tables only through
 * `save`, which lets a test hold a stored state and a different edited one side by side.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/exceptions/login_obrigatorio_por_cupom_exception.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_catalogo_online_controller.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_menu_digital_controller.h"
#include "app/modules/administrativo/catalogo_online/testdata/configuracao_catalogo_de_teste.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"

namespace opcoes_pedido_controllers_test {

// The order-options controllers over the real tables, the centralised base set by hand.
class OpcoesPedidoControllersTest : public AppDatabaseTest {
protected:
    // Gives a new controller already loaded, so whatever it should see must be stored before this
    // call.
    std::unique_ptr<OpcoesPedidoCatalogoOnlineController> catalogo() {
        auto c = std::make_unique<OpcoesPedidoCatalogoOnlineController>(configuracoes, dispositivos, cupons);
        c->load();
        return c;
    }
    void guardarDispositivos(const QStringList& ids) {
        for (const QString& id : ids) {
            DispositivoClienteDto d(id, QStringLiteral("Caixa ") + id);
            d.base = BaseDtoFields{id, {}, {}, {}};
            dispositivos->saveOrUpdate(d);
        }
    }
    // Stores the settings a case starts from and returns the record as saved. Without `comHorario`
    // it adds no opening period of its own.
    ConfiguracaoCatalogoDto guardar(bool catalogoLigado, bool bloquear, bool comHorario) {
        ConfiguracaoCatalogoDto config = configuracaoCatalogoDeTeste(*configuracoes, catalogoLigado, false, QStringLiteral("d-1"));
        config.bloquearPedidosForaDoHorario = bloquear;
        if (comHorario) {
            CatalogoHorarioAtendimentoDto h;
            h.base = BaseDtoFields{QStringLiteral("h-1"), {}, {}, {}};
            // One period, Monday from 8:00 to 12:00, is enough for the settings to count as having
            // opening hours.
            h.diaDaSemana = EnumDiaAtendimento::segundaFeira;
            h.inicio = TimeOfDayWithTimeZone{8, 0, -3};
            h.fim = TimeOfDayWithTimeZone{12, 0, -3};
            config.horarios = QList<CatalogoHorarioAtendimentoDto>{h};
        }
        return configuracoes->saveOrUpdate(config);
    }

    BaseCentralizadaDeTeste base;
    std::shared_ptr<ConfiguracaoCatalogoService> configuracoes =
        std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    std::shared_ptr<DispositivoClienteService> dispositivos =
        std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
    std::shared_ptr<CatalogoCupomService> cupons = std::make_shared<CatalogoCupomService>(std::make_shared<CatalogoCupomRepositoryLocal>());
};

// Nothing stored: the page shows a new configuration; the devices are listed only while the
// centralised base is active.
TEST_F(OpcoesPedidoControllersTest, TheDevicesAreListedOnlyWithTheCentralisedBase) {
    // Stored before either load, so the empty list of the first controller comes from the inactive
    // base and not from missing devices.
    guardarDispositivos({QStringLiteral("d-1"), QStringLiteral("d-2")});
    std::unique_ptr<OpcoesPedidoCatalogoOnlineController> semBase = catalogo();
    ASSERT_NE(semBase->config(), nullptr);
    EXPECT_FALSE(semBase->config()->loginHabilitado());
    EXPECT_FALSE(semBase->isLoading());
    EXPECT_TRUE(semBase->dispositivos().isEmpty());
    base.setAtivada(true);
    // The list is read during the load, so a second controller is needed to see the base switched
    // on.
    EXPECT_EQ(catalogo()->dispositivos().size(), 2);
}

// Switching login off is refused while a live coupon limits uses per customer; deleted ones
// and unlimited ones do not count.
TEST_F(OpcoesPedidoControllersTest, LoginStaysOnWhileALiveCouponLimitsPerCustomer) {
    const auto cupom = [](const QString& id, const QString& codigo, bool limitado) {
        CatalogoCupomDto c;
        c.base = BaseDtoFields{id, {}, {}, {}};
        c.codigoCupom = codigo;
        c.tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
        c.habilitarLimiteUsoCliente = limitado;
        return c;
    };
    cupons->saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("LIVRE"), false));
    std::unique_ptr<OpcoesPedidoCatalogoOnlineController> c = catalogo();
    // The only coupon so far has no limit per customer. The same controller is asked again below
    // without a new load, since the coupons are read on each call.
    EXPECT_NO_THROW(c->validarDesabilitarLogin());
    cupons->saveOrUpdate(cupom(QStringLiteral("c-2"), QStringLiteral("A10"), true));
    // The coupon is saved first and then deleted, which leaves A10 as the only live one with a
    // limit.
    cupons->deleteRecord(cupons->saveOrUpdate(cupom(QStringLiteral("c-3"), QStringLiteral("VELHO"), true)));
    try {
        c->validarDesabilitarLogin();
        ADD_FAILURE() << "refused";
    } catch (const LoginObrigatorioPorCupomException& e) {
        EXPECT_EQ(e.cupons().size(), 1);
        // The text must end right after A10, so neither LIVRE nor VELHO can follow it in the list.
        EXPECT_TRUE(e.message().endsWith(QStringLiteral(":\n• A10")));
    }
}

// One row of the warning's table: what is stored (`catalogoLigado`, `guardadoBloqueia`,
// `comHorario`), what the visit sets on the copy (`bloquearAgora`) and whether the warning is
// expected.
struct CasoLojaFechada {
    const char* nome;
    bool catalogoLigado;
    bool guardadoBloqueia;
    bool comHorario;
    bool bloquearAgora;
    bool avisa;
};

// The store-closed warning: only a catalogue that is on, blocks orders outside the hours in
// this visit for the first time and has no opening hours.
TEST_F(OpcoesPedidoControllersTest, TheClosedStoreWarningComesOnlyWhenBlockingIsNewAndNoHoursExist) {
    // The first case meets every condition and warns. Each later one changes a single value of it,
    // so a failure points to the condition that is not respected.
    const std::vector<CasoLojaFechada> casos = {
        {"switched on in this visit, no hours", true, false, false, true, true},
        {"already stored as blocking", true, true, false, true, false},
        {"an opening period exists", true, false, true, true, false},
        {"catalogue off", false, false, false, true, false},
        {"not blocking", true, false, false, false, false},
    };
    for (const CasoLojaFechada& caso : casos) {
        guardar(caso.catalogoLigado, caso.guardadoBloqueia, caso.comHorario);
        std::unique_ptr<OpcoesPedidoCatalogoOnlineController> c = catalogo();
        // Set on the loaded copy and not saved, so the check can compare it with the record. In
        // the first case the record says false and the copy true, which is new; in the second both
        // say true.
        c->config()->setBloquearPedidosForaDoHorario(caso.bloquearAgora);
        EXPECT_EQ(c->exibirMensagemLojaFechadaCatalogoOnline(), caso.avisa) << caso.nome;
    }
}

// The digital menu's page edits a copy of the hub's store and answers the one rebuilt from the
// record stored; the hub's own store is untouched until it adopts the answer.
TEST_F(OpcoesPedidoControllersTest, TheDigitalMenuEditsACopyAndSavesIt) {
    // A record has to exist, because the next line dereferences what the service returns.
    guardar(false, false, false);
    const std::shared_ptr<ConfiguracaoCatalogoStore> hub = ConfiguracaoCatalogoFactory::fromDto(*configuracoes->get());
    OpcoesPedidoMenuDigitalController c(configuracoes, dispositivos);
    // The hub's store must be handed over before `load`, which makes the copy from it.
    c.setArgumento(hub);
    c.load();
    // A different object is the condition for the rest: with a shared one, the change below would
    // show in the hub at once.
    ASSERT_NE(c.config(), hub.get());
    c.config()->setPedidosMenuDigitalHabilitado(true);
    c.setChanged();
    EXPECT_TRUE(c.changed());
    c.save();
    EXPECT_FALSE(hub->pedidosMenuDigitalHabilitado());
    // `save` replaced the controller's store, so `config()` is asked again here and no earlier
    // pointer is reused.
    EXPECT_TRUE(c.config()->pedidosMenuDigitalHabilitado());
    EXPECT_TRUE(configuracoes->get()->pedidosMenuDigitalHabilitado);
}

}  // namespace opcoes_pedido_controllers_test
