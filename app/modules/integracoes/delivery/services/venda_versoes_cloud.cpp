#include "app/modules/integracoes/delivery/services/venda_versoes_cloud.h"

#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/mesas_comandas/services/mesa_comanda_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/utils/logger.h"

VendaVersoesCloud::VendaVersoesCloud(Dependencias d) : d_(std::move(d)) {}

bool VendaVersoesCloud::validarVersoesVendasCloud(const VendaDto& venda) {
    const nlohmann::ordered_json corpo = MesaComandaService::corpoValidarVersoes(std::nullopt, std::nullopt, venda);
    try {
        d_.postBase(MesaComandaService::kCaminhoValidarVersoes, corpo);
        return true;
    } catch (const LockedException& e) {
        Logger::saveLogFile(e.message());
        return false;
    }
}

std::optional<VendaDto> VendaVersoesCloud::buscarVersoesAtualizadasCloud(const VendaDto& venda) {
    std::optional<VendaDto> nuvem = d_.vendaSinc->getById(venda.base ? venda.base->id : QString());
    if (!nuvem) return std::nullopt;
    VendaDto pronta = d_.vendaSinc->antesDeSalvar(*nuvem);
    d_.vendas->update(pronta, true);
    if (d_.notificarAlteracaoEstoque) d_.notificarAlteracaoEstoque();
    return pronta;
}
