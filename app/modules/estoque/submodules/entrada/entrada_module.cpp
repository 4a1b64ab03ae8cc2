/*
 * Mounts one submodule under each of two path prefixes, so a path below a prefix is answered by
 * that submodule's own routes; this module adds no page itself.
 */
#include "app/modules/estoque/submodules/entrada/entrada_module.h"

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/entrada_manual_module.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/entrada_nota_fiscal_compra_module.h"

std::vector<ModuleRoute> EntradaModule::routes() const {
    return {ModuleRoute::mount(QStringLiteral("/entrada_nota_fiscal_compra"), std::make_shared<EntradaNotaFiscalCompraModule>()),
            ModuleRoute::mount(QStringLiteral("/entrada_manual"), std::make_shared<EntradaManualModule>())};
}
