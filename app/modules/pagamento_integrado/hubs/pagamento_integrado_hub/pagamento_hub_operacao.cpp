/*
 * Hands each payment operation to the service that runs it, over the connection object held here,
 * and builds such objects from the settings and the counter's identity. novo() gives every caller
 * a new PagamentoHub around the same stored callback. That callback reads the identity, the stored
 * device name and the settings each time it runs, so a connection prepared later sees later
 * changes.
 */
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_operacao.h"

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_cancelamento_transacao_service.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_cobranca_service.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_conexao_pos_service.h"
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"
#include "pkg_utils/exceptions/app_exception.h"

PagamentoHubOperacao::PagamentoHubOperacao(std::shared_ptr<PagamentoHub> hub) : hub_(std::move(hub)) {}

QCoro::Task<TransacaoHubDto> PagamentoHubOperacao::cobrar(Cobranca cobranca) {
    // The service is a temporary, yet it lives until the charge ends, because temporaries of a
    // co_await expression are kept until the full expression completes. Storing the task first and
    // awaiting it in another statement would destroy the service while its coroutine still runs.
    co_return co_await PagamentoHubCobrancaService(hub_).cobrar(std::move(cobranca));
}

QCoro::Task<TransacaoHubDto> PagamentoHubOperacao::cancelarTransacao(Cancelamento cancelamento) {
    co_return co_await PagamentoHubCancelamentoTransacaoService(hub_).cancelarTransacao(std::move(cancelamento));
}

QCoro::Task<POSHubDto> PagamentoHubOperacao::vincularPOS(QString codigoVinculacao) {
    co_return co_await PagamentoHubConexaoPOSService(hub_).vincularPOS(std::move(codigoVinculacao));
}

QString PagamentoHubOperacao::serialCliente() const { return hub_->cliente() ? hub_->cliente()->serial : QString(); }

PagamentoHubFactory::PagamentoHubFactory(PagamentoHub::Preparar preparar) : preparar_(std::move(preparar)) {}

std::shared_ptr<IPagamentoHub> PagamentoHubFactory::novo() const {
    return std::make_shared<PagamentoHubOperacao>(PagamentoHub::novo(preparar_));
}

PagamentoHub::Preparar PagamentoHubFactory::preparar(std::shared_ptr<PagamentoIntegradoConfigService> config,
                                                     Identidade identidade) {
    // Captured by value, so the config service and the identity source live as long as the
    // callback does, which may be long after preparar() returned.
    return [config, identidade] {
        Cliente cliente = identidade();
        // Trimmed first, so a value of spaces counts as missing. Both checks come before the
        // settings are read, and the CPF/CNPJ is reported first when both are blank.
        if (cliente.identidade.cpfCnpj.trimmed().isEmpty())
            throw AppException(QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
        if (cliente.identidade.serial.trimmed().isEmpty())
            throw AppException(QStringLiteral("Serial não preenchido nas configurações do Pagamento Integrado."));
        // A link names this device as it is named now; the identity was made with the name of then.
        if (const std::optional<PagamentoIntegradoConfigDto> atual = config->get())
            cliente.identidade.nome = atual->nomeDispositivo;
        // cliente is this call's own object, so moving out of it leaves nothing half empty for the
        // next call.
        return PagamentoHub::Preparo{PagamentoHubOpcoes::fromSettings(), PagamentoHubEncryterAes::fromSettings(),
                                     std::move(cliente.identidade), std::move(cliente.aoMudarConexao)};
    };
}
