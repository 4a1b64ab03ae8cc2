/*
 * Hands importing modules one lazily built EntradaRepositoryLocal, marked as exported by
 * exportedBinding, as its sole binding.
 */
#include "app/modules/estoque/submodules/entrada/entrada_export_module.h"

#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/shared/router/injector.h"

std::vector<Binding> EntradaExportModule::binds() const {
    return {Bind::lazySingleton<EntradaRepositoryLocal>().exportedBinding()};
}
