/*
 * Turns payment-order operations into REST calls on the service's ordemPagamento resource and
 * parses the answers into DTOs. Failures of the client pass through unchanged, except for an
 * unknown order in retirarOrdemPendente.
 */
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"

#include "app/shared/api/api_exception.h"
#include "app/shared/utils/logger.h"

namespace {
QString caminho(int id) { return QStringLiteral("ordemPagamento/%1").arg(id); }
}  // namespace

OrdemPagamentoApiService::OrdemPagamentoApiService(OrdemPagamentoApi api) : api_(std::move(api)) {}

OrdemPagamentoDto OrdemPagamentoApiService::getById(int id) const { return OrdemPagamentoDto::fromJson(api_.get(caminho(id))); }

void OrdemPagamentoApiService::cancelarOrdemPagamento(int id) const { api_.remove(caminho(id)); }

void IOrdemPagamentoApiService::retirarOrdemPendente(int id) const {
    try {
        cancelarOrdemPagamento(id);
    } catch (const NotFoundException&) {
        Logger::saveLogFile(QStringLiteral("Ordem de pagamento %1 desconhecida do serviço: tida como retirada.").arg(id));
    }
}

OrdemPagamentoDto OrdemPagamentoApiService::enviarOrdemPagamento(const OrdemPagamentoDto& ordem, const QString& chave) const {
    // The key travels beside the order's JSON, not in it; a retry must pass the same one.
    const nlohmann::ordered_json resposta = api_.post(QStringLiteral("ordemPagamento"), ordem.toJson(), 0, chave);
    OrdemPagamentoDto criada = OrdemPagamentoDto::fromJson(resposta);
    // The sale records the order by this number; without it the order could never be followed
    // or withdrawn.
    if (!criada.id) ContractJson::Leitor(resposta, "OrdemPagamento").falhar("id");
    // EnvioOrdemPagamentoVenda dereferences the id without checking it.
    return criada;
}
