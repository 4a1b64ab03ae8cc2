/*
 * Binds the purchase invoices' repository and service as lazy singletons and exports both. The
 * service's factory gathers what a DF-e query needs in a ConsultaDfe, three of its parts being
 * callbacks, and passes it on with the repositories the service writes through.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/nota_fiscal_compra_export_module.h"

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> NotaFiscalCompraExportModule::binds() const {
    return {
        Bind::lazySingleton<NotaFiscalCompraRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<NotaFiscalCompraService>([](Injector& i) {
            // The company, its certificate and the operator are read at each exchange, so what
            // changed since start-up is what the next DF-e query and manifestation use.
            const std::weak_ptr<AppController> app = i.get<AppController>();
            NotaFiscalCompraService::ConsultaDfe consultaDfe;
            consultaDfe.nfeConfig = i.get<INfeConfigRepositoryLocal>();
            consultaDfe.webServices = i.get<INFeWebServiceConfigurationService>();
            consultaDfe.dfeConfig = i.get<DfeConfigService>();
            // Each callback holds the AppController weakly, so the service does not keep it alive;
            // once it is gone the callback answers none instead of reading a destroyed object.
            consultaDfe.dadosEmpresa = [app]() -> std::optional<DadosEmpresaDto> {
                const auto a = app.lock();
                return a ? a->dadosEmpresa() : std::nullopt;
            };
            consultaDfe.certificado = [app]() -> std::optional<Certificate> {
                const auto a = app.lock();
                return a ? a->certificado() : std::nullopt;
            };
            consultaDfe.operador = [app]() -> std::optional<OperadorSimple> {
                const auto a = app.lock();
                return a ? a->operadorSimple() : std::nullopt;
            };
            // The sync service alone is asked for with getIfBound, since it is bound elsewhere and
            // may be absent; the adjustments' repository is made here and belongs to this service.
            return std::make_shared<NotaFiscalCompraService>(
                i.get<NotaFiscalCompraRepositoryLocal>(), i.get<EntradaRepositoryLocal>(),
                std::make_shared<ProdAjusteEstoqueRepositoryLocal>(), i.getIfBound<NotaFiscalCompraSincService>(),
                std::move(consultaDfe));
        }).exportedBinding(),
    };
}
