/*
 * Binds the fiscal menu's repository and service as lazy singletons, its dialog controllers as
 * factories, and gives the module a single route, its page. A controller reaches the database
 * through the service, and the service through the repository, both asked for by interface.
 * Neither of these two holds application state: they get functions that fetch the company's CNPJ,
 * the version or the certificate from AppController when called, on the thread that object lives
 * on. The two table controllers are fed by functions too, one that reads the records and one that
 * prints them.
 */
#include "app/modules/administrativo/paf/paf_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/paf/controllers/identificacao_paf_nfce_controller.h"
#include "app/modules/administrativo/paf/controllers/lista_impressa_paf_nfce_controller.h"
#include "app/modules/administrativo/paf/controllers/registro_paf_nfce_controller.h"
#include "app/modules/administrativo/paf/pages/menu_fiscal_page.h"
#include "app/modules/administrativo/paf/repositories/registro_paf_nfce_repository.h"
#include "app/modules/administrativo/paf/services/registro_paf_nfce_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/router/injector.h"

namespace paf_module {

// The receipt settings' logo switch, read at every print.
bool logoHabilitado(const std::shared_ptr<IConfigComprovantesService>& config) {
    // No stored settings count as the logo being off, because the optional is tested before its
    // field is read.
    const std::optional<ConfigComprovantesDto> lido = config->get();
    return lido && lido->habilitadoLogoEmpresa;
}

}  // namespace paf_module

std::vector<Binding> PAFModule::binds() const {
    return {
        Bind::lazySingleton<RegistroPAFNFCeRepository>(As<IRegistrosPAFNFCeRepository>{}, [](Injector& i) {
            // A QPointer does not keep the controller alive and turns null when it is destroyed,
            // so the functions stored in the repository can outlive it.
            const QPointer<AppController> app(i.get<AppController>().get());
            // Read on the thread the application's state lives on, whichever thread reads.
            const auto doApp = [app](const std::function<QString(const AppController&)>& ler) {
                // Filled by reference from the lambda below and returned right after it, so this
                // relies on runOnThreadOf having finished the lambda when it returns. It stays an
                // empty string if the controller is gone.
                QString valor;
                OffUiThread::runOnThreadOf(app, [&] {
                    // Tested inside the lambda, on the controller's own thread, so that the test
                    // and the read happen in one go there and not on two threads.
                    if (app) valor = ler(*app);
                });
                return valor;
            };
            RegistroPAFNFCeRepository::Contexto contexto;
            // A function and not a value: the repository is built once, and a CNPJ copied here
            // would stay the same after the company's data changed.
            contexto.cnpjEstabelecimento = [doApp] {
                // Before a company is loaded dadosEmpresa() tests false, and the CNPJ is then an
                // empty string and not an error.
                return doApp([](const AppController& a) { return a.dadosEmpresa() ? a.dadosEmpresa()->cpfCnpj : QString(); });
            };
            contexto.versaoAplicativo = [doApp] { return doApp([](const AppController& a) { return a.versaoApp(); }); };
            return std::make_shared<RegistroPAFNFCeRepository>(std::move(contexto));
        }),
        Bind::lazySingleton<RegistroPAFNFCeService>(As<IRegistroPAFNFCeService>{}, [](Injector& i) {
            const QPointer<AppController> app(i.get<AppController>().get());
            RegistroPAFNFCeService::Dependencias d;
            d.repository = i.get<IRegistrosPAFNFCeRepository>();
            // Asked for at the time of use, like the repository's context. An empty optional
            // stands both for an application without a certificate and for a controller already
            // destroyed; the service cannot tell the two apart.
            d.certificado = [app] {
                std::optional<Certificate> certificado;
                OffUiThread::runOnThreadOf(app, [&] {
                    if (app) certificado = app->certificado();
                });
                return certificado;
            };
            return std::make_shared<RegistroPAFNFCeService>(std::move(d));
        }),
        Bind::factory<RegistroPAFNFCeController>(
            [](Injector& i) { return std::make_shared<RegistroPAFNFCeController>(i.get<IRegistroPAFNFCeService>()); }),
        Bind::factory<MesasAbertasPAFNFCeController>([](Injector& i) {
            // The services are resolved while the controller is being built and captured as shared
            // pointers. The functions below therefore keep them alive and never touch the injector
            // reference, which is a parameter of this call and must not be captured.
            const std::shared_ptr<IRegistroPAFNFCeService> service = i.get<IRegistroPAFNFCeService>();
            const std::shared_ptr<IComprovanteService> comprovante = i.get<IComprovanteService>();
            const std::shared_ptr<IConfigComprovantesService> config = i.get<IConfigComprovantesService>();
            return std::make_shared<MesasAbertasPAFNFCeController>(MesasAbertasPAFNFCeController::Fontes{
                QStringLiteral("Mesas abertas"), [service] { return service->getRegistroS2MesaContaDeClienteAbertas(); },
                [comprovante, config](const QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>& mesas) {
                    // The switch is looked up inside the print function, so a change made while
                    // the dialog is open counts for the next print.
                    comprovante->imprimirMesasAbertasPAFNFCe(mesas, paf_module::logoHabilitado(config));
                }});
        }),
        Bind::factory<VendasIdentificadasPeloCpfCnpjPAFNFCeController>([](Injector& i) {
            return std::make_shared<VendasIdentificadasPeloCpfCnpjPAFNFCeController>(i.get<IRegistroPAFNFCeService>());
        }),
        Bind::factory<IdentificacaoPAFNFCeController>(
            [](Injector& i) { return std::make_shared<IdentificacaoPAFNFCeController>(i.get<IRegistroPAFNFCeService>()); }),
        Bind::factory<TransferenciaEntreMesasPAFNFCeController>([](Injector& i) {
            const std::shared_ptr<IRegistroPAFNFCeService> service = i.get<IRegistroPAFNFCeService>();
            const std::shared_ptr<IComprovanteService> comprovante = i.get<IComprovanteService>();
            const std::shared_ptr<IConfigComprovantesService> config = i.get<IConfigComprovantesService>();
            // Same arrangement as the open tables: a title, a reader and a printer, here over the
            // transfer groups.
            return std::make_shared<TransferenciaEntreMesasPAFNFCeController>(TransferenciaEntreMesasPAFNFCeController::Fontes{
                QStringLiteral("Transferências entre mesas"), [service] { return service->getRegistroTransferenciasEntreMesas(); },
                [comprovante, config](const QList<RegistroTransferenciasEntreMesasPAFNFCeDto>& transferencias) {
                    comprovante->imprimirTransferenciasEntreMesasPAFNFCe(transferencias, paf_module::logoHabilitado(config));
                }});
        }),
    };
}

std::vector<ModuleRoute> PAFModule::routes() const {
    // Every call builds a new page without a parent, so the caller has to take ownership of it.
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) -> QWidget* { return new MenuFiscalPage; })};
}
