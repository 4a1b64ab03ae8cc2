#include "app/modules/ordem_pagamento/services/envio_ordem_pagamento_venda.h"

#include <algorithm>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/ordem_pagamento/factories/ordem_pagamento_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/http/http_network_exception.h"

namespace EnvioOrdemPagamentoVenda {

namespace {

bool pendente(const VendaOrdemPagamentoDto& o) {
    return o.status == EnumStatusOrdemPagamento::pendente && !(o.base && o.base->dataHoraDeletado.isValid());
}

// Whether the service may hold the order though its answer did not say so: no answer came (late,
// cut short), or one came without a readable number. A refusal it answered, or a request that
// never reached it, made none.
bool talvezCriada(const std::exception& falha) {
    if (dynamic_cast<const ContractTypeException*>(&falha)) return true;
    const auto* api = dynamic_cast<const ApiException*>(&falha);
    if (!api) return false;
    const std::optional<int> codigo = api->statusCode();
    if (!api->isUnanswered()) return codigo && *codigo >= 200 && *codigo < 300;
    return codigo != HttpNetworkException::kHostNotFound && codigo != HttpNetworkException::kServerUnreachable &&
           !(codigo && HttpNetworkException::isNetworkUnreachableCode(*codigo));
}

// A send the service answered with a refusal of the order made none. One of the caller (no
// access, too many requests, too slow) says nothing of the order.
bool recusada(const std::exception& falha) {
    const auto* api = dynamic_cast<const ApiException*>(&falha);
    if (!api || api->isUnanswered()) return false;
    const std::optional<int> codigo = api->statusCode();
    return codigo && *codigo >= 400 && *codigo < 500 && *codigo != 401 && *codigo != 403 && *codigo != 408 &&
           *codigo != 429;
}

// The service may hold the order `chave` names, but its answer did not say: the retry asks it.
[[noreturn]] void semConfirmacao(const QString& chave, const std::exception& falha) {
    Logger::saveLogFile(QStringLiteral("Ordem de pagamento %1 sem confirmação do serviço: %2").arg(chave, AppException::logTextOf(falha)));
    throw AppException(kEnvioNaoConfirmado);
}

}  // namespace

std::optional<int> numeroNoServico(const IOrdemPagamentoApiService& api, const IOrdemPagamentoConfigPosService* terminais,
                                   const VendaDto& venda, const VendaOrdemPagamentoDto& registro) {
    if (registro.idOrdemPagamento != VendaOrdemPagamentoDto::kNumeroNaoConfirmado) return int(registro.idOrdemPagamento);
    const QString chave = registro.base ? registro.base->id : QString();
    const QList<OrdemPagamentoConfigPosDto> ligados = terminais ? terminais->getAll() : QList<OrdemPagamentoConfigPosDto>();
    const auto pos = std::find_if(ligados.cbegin(), ligados.cend(),
                                  [&registro](const OrdemPagamentoConfigPosDto& p) { return p.nome == registro.nomePOS; });
    // Unlinking a POS unlinks it at the service, where no order then waits on it.
    if (chave.isEmpty() || pos == ligados.cend()) {
        Logger::saveLogFile(QStringLiteral("Ordem de pagamento %1 sem número, do POS \"%2\" não mais vinculado: tida como retirada.")
                                .arg(chave, registro.nomePOS));
        return std::nullopt;
    }
    try {
        return *api.enviarOrdemPagamento(OrdemPagamentoFactory::fromVendaDto(pos->idPos, pos->serial, venda), chave).id;
    } catch (const std::exception& falha) {
        if (recusada(falha)) {
            Logger::saveLogFile(QStringLiteral("Ordem de pagamento %1 sem número, recusada pelo serviço: tida como retirada. %2")
                                    .arg(chave, AppException::logTextOf(falha)));
            return std::nullopt;
        }
        if (!talvezCriada(falha)) throw;
        semConfirmacao(chave, falha);
    }
}

std::optional<Enviada> enviar(const IOrdemPagamentoApiService& api, IVendaService& vendas, VendaDto venda,
                              const OrdemPagamentoConfigPosDto& pos) {
    const auto registro = std::find_if(venda.ordensPagamento.cbegin(), venda.ordensPagamento.cend(), pendente);
    if (registro != venda.ordensPagamento.cend() && registro->idOrdemPagamento != VendaOrdemPagamentoDto::kNumeroNaoConfirmado)
        return std::nullopt;
    // Built first: a sale with nothing left to pay records nothing.
    const OrdemPagamentoDto ordem = OrdemPagamentoFactory::fromVendaDto(pos.idPos, pos.serial, venda);
    QString chave;
    if (registro != venda.ordensPagamento.cend()) {
        chave = registro->base->id;
    } else {
        // Recorded before it goes, so an order whose answer never comes is still one the sale holds.
        const QString idVenda = venda.base ? venda.base->id : QString();
        const VendaOrdemPagamentoDto nova(std::nullopt, VendaOrdemPagamentoDto::kNumeroNaoConfirmado, idVenda,
                                          EnumStatusOrdemPagamento::pendente, pos.nome);
        chave = nova.base->id;
        venda.ordensPagamento.append(nova);
        venda = vendas.saveOrUpdate(venda);
    }
    const auto doEnvio = [&venda, &chave]() -> VendaOrdemPagamentoDto& {
        const auto it = std::find_if(venda.ordensPagamento.begin(), venda.ordensPagamento.end(),
                                     [&chave](const VendaOrdemPagamentoDto& o) { return o.base && o.base->id == chave; });
        if (it == venda.ordensPagamento.end()) throw AppException(QStringLiteral("Não foi possível registrar a ordem de pagamento."));
        return *it;
    };
    doEnvio();

    int id = 0;
    try {
        const OrdemPagamentoDto criada = api.enviarOrdemPagamento(ordem, chave);
        id = *criada.id;
        // Asked again, the service answers the order it made first, on the POS it went to then.
        if (criada.serial == pos.serial) doEnvio().nomePOS = pos.nome;
    } catch (const std::exception& falha) {
        if (talvezCriada(falha)) semConfirmacao(chave, falha);
        // Refused: nothing waits on the POS, and the record says so (a deletion would keep the
        // row's pending status, which the delivery board counts).
        doEnvio().status = EnumStatusOrdemPagamento::cancelada;
        try {
            vendas.saveOrUpdate(venda);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
        throw;
    }
    doEnvio().idOrdemPagamento = id;
    const VendaOrdemPagamentoDto confirmada = doEnvio();
    try {
        VendaDto salva = vendas.saveOrUpdate(venda);
        return Enviada{std::move(salva), confirmada};
    } catch (const std::exception& falhaGravacao) {
        try {
            api.cancelarOrdemPagamento(id);
        } catch (const std::exception& e) {
            // The sale does not list it, so nothing here will ever withdraw it: the operator must.
            Logger::saveLogFile(QStringLiteral("Ordem de pagamento %1 (POS \"%2\") enviada e não cancelada após a falha ao salvar a venda: %3")
                                    .arg(QString::number(id), pos.nome, AppException::logTextOf(e)));
            const auto* app = dynamic_cast<const AppException*>(&falhaGravacao);
            throw AppException((app ? app->text() : QStringLiteral("Não foi possível salvar a venda.")) +
                               QStringLiteral("\nA ordem de pagamento %1 enviada ao POS \"%2\" não pôde ser cancelada: cancele-a no POS.")
                                   .arg(QString::number(id), pos.nome));
        }
        throw;
    }
}

}  // namespace EnvioOrdemPagamentoVenda
