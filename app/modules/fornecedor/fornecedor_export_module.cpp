/*
 * Binds the supplier repository and, on top of it, the supplier service, each built on first
 * request and marked for export.
 */
#include "app/modules/fornecedor/fornecedor_export_module.h"

#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> FornecedorExportModule::binds() const {
    return {
        Bind::lazySingleton<FornecedorRepositoryLocal>([](Injector& i) {
            return std::make_shared<FornecedorRepositoryLocal>(i.get<CidadeRepositoryLocal>());
        }).exportedBinding(),
        Bind::lazySingleton<FornecedorService>([](Injector& i) {
            // The sync service is asked for with getIfBound, not get, because it is the one
            // dependency here that may have no binding.
            return std::make_shared<FornecedorService>(i.get<FornecedorRepositoryLocal>(),
                                                       i.getIfBound<IFornecedorSincService>());
        }).exportedBinding(),
    };
}
