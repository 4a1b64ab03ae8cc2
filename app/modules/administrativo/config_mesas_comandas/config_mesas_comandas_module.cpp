#include "app/modules/administrativo/config_mesas_comandas/config_mesas_comandas_module.h"

#include "app/modules/administrativo/config_mesas_comandas/pages/config_mesas_comandas_page.h"
#include "app/modules/administrativo/config_mesas_comandas/pages/numeros_config_page.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/controllers/comanda_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/comanda_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/controllers/mesa_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/modules/administrativo/config_taxa_servico/config_taxa_servico_module.h"
#include "app/shared/router/injector.h"

namespace config_mesas_comandas_module {

// The tables list's module: its root is the list.
class MesaConfigModule : public Module {
public:
    std::vector<Binding> binds() const override {
        return {
            Bind::lazySingleton<MesaConfigRepositoryLocal>(),
            // The tables' cloud exchange is not bound yet: with the centralised base active a
            // save is refused rather than kept on this device alone.
            Bind::lazySingleton<MesaConfigService>(As<IMesaConfigService>{}, [](Injector& i) {
                return std::make_shared<MesaConfigService>(i.get<MesaConfigRepositoryLocal>(), nullptr);
            }),
            Bind::perPage<MesaConfigController>([](Injector& i) {
                return std::make_shared<MesaConfigController>(i.get<IMesaConfigService>(),
                                                              i.get<ConfiguracaoCatalogoRepositoryLocal>());
            }),
        };
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs& args) -> QWidget* {
            const bool abrirCadastro = args.data.value(QStringLiteral("abrirCadastro")).toBool();
            return new NumerosConfigPage(i.get<MesaConfigController>(), true, abrirCadastro);
        })};
    }
};

// The tabs list's module: its root is the list.
class ComandaConfigModule : public Module {
public:
    std::vector<Binding> binds() const override {
        return {
            Bind::lazySingleton<ComandaConfigRepositoryLocal>(),
            Bind::lazySingleton<ComandaConfigService>(As<IComandaConfigService>{}, [](Injector& i) {
                return std::make_shared<ComandaConfigService>(i.get<ComandaConfigRepositoryLocal>(), nullptr);
            }),
            Bind::perPage<ComandaConfigController>([](Injector& i) {
                return std::make_shared<ComandaConfigController>(i.get<IComandaConfigService>(),
                                                                 i.get<ConfiguracaoCatalogoRepositoryLocal>());
            }),
        };
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
            return new NumerosConfigPage(i.get<ComandaConfigController>(), false);
        })};
    }
};

}  // namespace config_mesas_comandas_module

std::vector<Binding> ConfigMesasComandasModule::binds() const {
    return {
        Bind::perPage<ConfigMesasComandasController>([](Injector& i) {
            return std::make_shared<ConfigMesasComandasController>(i.get<IConfigMesasComandasService>(),
                                                                   i.get<IVendaAtendimentoService>());
        }),
    };
}

std::vector<ModuleRoute> ConfigMesasComandasModule::routes() const {
    const auto pagina = [](bool primeirosPassos) {
        return [primeirosPassos](Injector& i, const RouteArgs&) -> QWidget* {
            return new ConfigMesasComandasPage(i.get<ConfigMesasComandasController>(), primeirosPassos);
        };
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), pagina(false)),
        ModuleRoute::child(QStringLiteral("/primeiros_passos"), pagina(true)),
        ModuleRoute::mount(QStringLiteral("/mesa_config"), std::make_shared<config_mesas_comandas_module::MesaConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/comanda_config"),
                           std::make_shared<config_mesas_comandas_module::ComandaConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/taxa_servico"), std::make_shared<ConfigTaxaServicoModule>()),
    };
}
