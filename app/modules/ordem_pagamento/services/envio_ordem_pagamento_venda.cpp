#include "app/modules/ordem_pagamento/services/envio_ordem_pagamento_venda.h"

#include <algorithm>

#include "app/modules/ordem_pagamento/factories/ordem_pagamento_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/utils/logger.h"

namespace EnvioOrdemPagamentoVenda {

std::optional<Enviada> enviar(const IOrdemPagamentoApiService& api, IVendaService& vendas, VendaDto venda,
                              const OrdemPagamentoConfigPosDto& pos) {
    const bool jaPendente = std::any_of(venda.ordensPagamento.cbegin(), venda.ordensPagamento.cend(),
                                        [](const VendaOrdemPagamentoDto& o) {
                                            return o.status == EnumStatusOrdemPagamento::pendente &&
                                                   !(o.base && o.base->dataHoraDeletado.isValid());
                                        });
    if (jaPendente) return std::nullopt;
    const OrdemPagamentoDto ordem = OrdemPagamentoFactory::fromVendaDto(pos.idPos, pos.serial, venda);
    const int id = *api.enviarOrdemPagamento(ordem).id;
    const QString idVenda = venda.base ? venda.base->id : QString();
    const VendaOrdemPagamentoDto nova(std::nullopt, id, idVenda, EnumStatusOrdemPagamento::pendente, pos.nome);
    venda.ordensPagamento.append(nova);
    try {
        VendaDto salva = vendas.saveOrUpdate(venda);
        return Enviada{std::move(salva), nova};
    } catch (...) {
        try {
            api.cancelarOrdemPagamento(id);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
        throw;
    }
}

}  // namespace EnvioOrdemPagamentoVenda
