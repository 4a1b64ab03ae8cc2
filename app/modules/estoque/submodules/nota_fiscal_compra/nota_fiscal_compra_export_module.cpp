#include "app/modules/estoque/submodules/nota_fiscal_compra/nota_fiscal_compra_export_module.h"

#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> NotaFiscalCompraExportModule::binds() const {
    return {
        Bind::lazySingleton<NotaFiscalCompraRepositoryLocal>(
            [](Injector&) { return std::make_shared<NotaFiscalCompraRepositoryLocal>(); })
            .exportedBinding(),
        Bind::lazySingleton<NotaFiscalCompraService>([](Injector& i) {
            return std::make_shared<NotaFiscalCompraService>(
                i.get<NotaFiscalCompraRepositoryLocal>(), std::make_shared<EntradaRepositoryLocal>(),
                std::make_shared<ProdAjusteEstoqueRepositoryLocal>(), i.getIfBound<NotaFiscalCompraSincService>());
        }).exportedBinding(),
    };
}
