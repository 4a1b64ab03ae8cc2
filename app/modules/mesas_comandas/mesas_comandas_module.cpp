#include "app/modules/mesas_comandas/mesas_comandas_module.h"

#include "app/modules/mesas_comandas/pages/mesas_comandas_page.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/router/injector.h"

std::vector<ModuleRoute> MesasComandasModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) {
        return new MesasComandasPage(i.get<IVendaAtendimentoRepository>(), i.get<IVendaService>());
    })};
}
