/*
 * Wires the pending-document screens: it binds a service and two controllers as lazy singletons
 * and gives the two routes that build pages around those controllers. Each lambda runs when its
 * type is first requested and takes its dependencies from the injector. The two screens meet
 * through navigation: the series controller receives a function that pushes the list's route, and
 * the "/" route turns the pushed arguments into constructor parameters of the list page.
 */
#include "app/modules/nota_fiscal_pendente/nota_fiscal_pendente_module.h"

#include "app/shared/dtos/base_centralizada_state.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/nota_fiscal_pendente/pages/nota_fiscal_pendente_by_serie_page.h"
#include "app/modules/nota_fiscal_pendente/pages/nota_fiscal_pendente_page.h"
#include "app/modules/nota_fiscal_pendente/services/nota_fiscal_pendente_service.h"
#include "app/modules/pdv/submodules/venda/venda_export_module.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"

std::vector<std::shared_ptr<Module>> NotaFiscalPendenteModule::imports() const {
    return {std::make_shared<VendaExportModule>()};
}

// Several types asked of the injector here, such as NotaFiscalRepositoryLocal and VendaNFeBuilder,
// have no binding in this list, so they must be resolvable from elsewhere when a lambda runs.
std::vector<Binding> NotaFiscalPendenteModule::binds() const {
    return {
        Bind::lazySingleton<NotaFiscalPendenteService>(As<INotaFiscalPendenteService>{}, [](Injector& i) {
            return std::make_shared<NotaFiscalPendenteService>(i.get<NotaFiscalRepositoryLocal>(), i.get<NotaFiscalService>());
        }),
        Bind::lazySingleton<NotaFiscalPendenteController>([](Injector& i) {
            NotaFiscalPendenteController::Dependencias d;
            d.service = i.get<INotaFiscalPendenteService>();
            d.nfeConfigRepository = i.get<INfeConfigRepositoryLocal>();
            d.notaFiscalService = i.get<NotaFiscalService>();
            // The devices' service is the NF-e settings module's binding; the list reads its own.
            d.dispositivoService =
                std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
            d.vendaRepository = i.get<VendaRepositoryLocal>();
            d.nfeBuilder = i.get<VendaNFeBuilder>();
            // A function and not a value: the device id is read at each call instead of being
            // fixed when the controller is built.
            d.idDispositivoAtual = [] { return BaseCentralizadaState::idDispositivo(); };
            return std::make_shared<NotaFiscalPendenteController>(std::move(d));
        }),
        Bind::lazySingleton<NotaFiscalPendenteBySerieController>([](Injector& i) {
            return std::make_shared<NotaFiscalPendenteBySerieController>(
                i.get<NotaFiscalRepositoryLocal>(), [] { return BaseCentralizadaState::idDispositivo(); },
                [](const QVariantMap& argumentos) {
                    // The map reaches the route as args.data, so its keys must be the ones read
                    // there: "serie" and "abrirFiltrado".
                    return Modular::instance().pushNamed(QStringLiteral("/configuracoes/nota_fiscal_pendente/"), argumentos);
                });
        }),
    };
}

std::vector<ModuleRoute> NotaFiscalPendenteModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // A missing key gives an invalid QVariant, which becomes nullopt
                               // below. Testing isValid() and not the number keeps a series 0
                               // apart from no series; a missing "abrirFiltrado" simply reads as
                               // false.
                               const QVariant serie = args.data.value(QStringLiteral("serie"));
                               // The page is created without a parent, so its receiver takes
                               // ownership; the controller is shared and outlives it while the
                               // injector holds the singleton.
                               return new NotaFiscalPendentePage(
                                   i.get<NotaFiscalPendenteController>(), QStringLiteral("Notas pendentes"),
                                   serie.isValid() ? std::optional<qint64>(serie.toLongLong()) : std::nullopt,
                                   args.data.value(QStringLiteral("abrirFiltrado")).toBool());
                           }),
        ModuleRoute::child(QStringLiteral("/by_serie"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new NotaFiscalPendenteBySeriePage(i.get<NotaFiscalPendenteBySerieController>(),
                                                                        QStringLiteral("Séries"));
                           }),
    };
}
