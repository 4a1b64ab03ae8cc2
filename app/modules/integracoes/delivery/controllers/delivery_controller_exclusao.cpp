/*
 * Cancels what hangs on a delivery order before it goes: its payment order, its digital-account
 * charges and its POS transactions, with lookups for the invoice and the POS application. Service
 * calls that may take time are wrapped in a function, handed to noTrabalhador and awaited, while
 * cancelarTransacoesPos runs directly in its caller. The wrapped functions hold copies of the
 * service pointers and data, so they do not read the controller's fields. Cancelling charges also
 * decides whether a cancellation receipt is due, and prints it only once the awaited work has
 * ended.
 */
#include <QPointer>
#include <algorithm>

#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/integracoes/conta_digital/services/cancelamento_cobrancas_conta_digital.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"
#include "app/modules/pagamento_integrado/services/i_pagamento_integrado_pos_service.h"
#include "app/modules/pdv/components/stepper_excluir_negociacao/cancelamento_transacoes_pos.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_ordem_pagamento_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

// Resolves the given id first, then returns the note that references the one found, not the found
// note itself. A blank id, no service, an unknown note or a note without base all give nullopt.
QCoro::Task<std::optional<NotaFiscalDto>> DeliveryController::getNFe(QString idNotaFiscal) {
    std::function<std::optional<NotaFiscalDto>()> ler = [notas = s_.notasFiscais, idNotaFiscal]() -> std::optional<NotaFiscalDto> {
        if (!notas || idNotaFiscal.trimmed().isEmpty()) return std::nullopt;
        const std::optional<NotaFiscalDto> nota = notas->getById(idNotaFiscal);
        if (!nota || !nota->base) return std::nullopt;
        return notas->getByIdNotaFiscalReferenciada(nota->base->id);
    };
    QCoro::Task<std::optional<NotaFiscalDto>> leitura = delivery_controller::noTrabalhador(std::move(ler));
    co_return co_await std::move(leitura);
}

QCoro::Task<VendaOrdemPagamentoDto> DeliveryController::excluirOrdemPagamentoAPI(VendaDto venda, VendaOrdemPagamentoDto ordem) {
    // The lambda is mutable because it edits its own captured copy of ordem; the caller's object
    // stays as it was, so the cancelled state exists only in the returned value.
    std::function<VendaOrdemPagamentoDto()> cancelar = [ordens = s_.vendaOrdemPagamento, terminais = s_.terminaisPos, venda,
                                                        ordem]() mutable {
        if (!ordens) throw AppException(QStringLiteral("Ordem de pagamento não configurada."));
        // One never confirmed is asked about under its key: none means nothing waits on a POS.
        if (const std::optional<int> numero = ordens->numeroNoServico(venda, ordem, terminais.get())) {
            // Removal comes before the status change: if it throws, no order marked cancelada is
            // returned.
            ordens->removerOrdemPagamentoApi(*numero);
            // Keeps the number the service knew, so the returned order carries it even when the
            // one passed in did not.
            ordem.idOrdemPagamento = *numero;
        }
        ordem.status = EnumStatusOrdemPagamento::cancelada;
        return ordem;
    };
    QCoro::Task<VendaOrdemPagamentoDto> cancelamento = delivery_controller::noTrabalhador(std::move(cancelar));
    co_return co_await std::move(cancelamento);
}

std::optional<PagamentoIntegradoPOSDto> DeliveryController::buscarAplicativoTransacao(const QString& id) const {
    return s_.aplicativosPos ? s_.aplicativosPos->getById(id) : std::nullopt;
}

QCoro::Task<> DeliveryController::cancelarCobrancasContaDigital(QList<std::shared_ptr<VendaFormaPagamentoStore>> pagamentos,
                                                               std::shared_ptr<VendaStore> pedido) {
    QPointer<DeliveryController> self(this);
    // Snapshot taken before the work is handed over, so the receipt decision reads this copy and
    // not the live store.
    const VendaDto registro = pedido->toDto();
    // The work returns nothing, so its answer comes back through this flag, shared by the lambda
    // and this coroutine.
    auto imprimir = std::make_shared<bool>(false);
    std::function<void()> cancelar = [self, contas = s_.contaDigital, config = s_.contaDigitalConfig, pagamentos, registro,
                                      imprimir] {
        CancelamentoCobrancasContaDigital::cancelar(contas.get(), config ? config() : std::nullopt, pagamentos, self);
        *imprimir = self && self->deveImprimirCancelamento(registro);
    };
    QCoro::Task<> trabalho = delivery_controller::noTrabalhador(std::move(cancelar));
    co_await std::move(trabalho);
    // The controller may have been destroyed during the wait, so self is tested before any member
    // is used.
    if (!self || !*imprimir) co_return;
    QCoro::Task<> impressao = imprimirCancelamento(pedido);
    co_await std::move(impressao);
}

bool DeliveryController::deveImprimirCancelamento(const VendaDto& venda) const {
    if (!s_.comprovantes || !s_.configComprovantes || !s_.comprovantes->temImpressoraHabilitada()) return false;
    const std::optional<ConfigComprovantesDto> comprovantes = s_.configComprovantes->get();
    if (!comprovantes) return false;
    const QList<VendaFormaPagamentoDto> formas = venda.pagamento.formasPagamento();
    // A deleted pix payment does not count, but one without base does. With only habilitadoPix on,
    // an order holding a deleted pix and a cash payment prints nothing; add a live pix and it
    // prints.
    const bool pixVivo = std::any_of(formas.begin(), formas.end(), [](const VendaFormaPagamentoDto& f) {
        return f.formaPagamento == EnumFormaPagamento::pix && !(f.base && f.base->isDeleted());
    });
    return comprovantes->habilitadoCancelamento || (comprovantes->habilitadoPix && pixVivo);
}

// Works on the caller's own copias and status through references, so the outcome is read there
// after the call returns.
void DeliveryController::cancelarTransacoesPos(QList<VendaFormaPagamentoDto>& copias, EnumTipoVenda tipoVenda,
                                               StatusCancelamentoTransacaoPos& status, StepStore& step) {
    CancelamentoTransacoesPos cancelamento;
    cancelamento.aplicativo = [this](const QString& id) { return buscarAplicativoTransacao(id); };
    cancelamento.novoHub = s_.novoHub;
    cancelamento.dono = this;
    cancelamento.cancelar(copias, tipoVenda, status, step);
}
