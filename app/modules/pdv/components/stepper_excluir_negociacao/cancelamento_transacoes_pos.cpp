/*
 * Walks the payment copies on the step's worker and, for each transaction that needs it, publishes
 * the instalment text, finds the POS app and sends the reversal to the thread of `dono`, where the
 * hub coroutine runs. The answer comes back through a shared DTO that the worker reads once the
 * wait ends. Its cancellation time then goes into the copy, and the optional callback runs last.
 * The first failure leaves the loop, so later copies are not tried.
 */
#include "app/modules/pdv/components/stepper_excluir_negociacao/cancelamento_transacoes_pos.h"

#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"
#include "app/modules/pdv/components/stepper_excluir_negociacao/status_cancelamento_transacao_pos.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace cancelamento_transacoes_pos {
namespace {

const QString kNaoFoiPossivelCancelarTransacao = QStringLiteral("Não foi possível cancelar a transação.");

// An AppException carries its own message as a QString; for other exceptions the text of what() is
// read as UTF-8.
QString textoDaFalha(const std::exception& falha) {
    if (const auto* app = dynamic_cast<const AppException*>(&falha)) return app->message();
    return QString::fromUtf8(falha.what());
}

// A cancellation through a new hub connection on the user-interface thread; its arguments are
// held by value in the frame while the worker that asked for it waits.
QCoro::Task<> cancelarNoHub(std::function<std::shared_ptr<IPagamentoHub>()> novoHub, IPagamentoHub::Cancelamento cancelamento,
                            std::shared_ptr<TransacaoHubDto> resposta) {
    const std::shared_ptr<IPagamentoHub> hub = novoHub ? novoHub() : nullptr;
    // An unset factory and a factory that returns null end in the same error, before anything is
    // asked of the hub.
    if (!hub) throw AppException(QStringLiteral("Hub de pagamentos não configurado."));
    *resposta = co_await hub->cancelarTransacao(std::move(cancelamento));
}

}  // namespace
}  // namespace cancelamento_transacoes_pos

void CancelamentoTransacoesPos::cancelar(QList<VendaFormaPagamentoDto>& copias, EnumTipoVenda tipoVenda,
                                         StatusCancelamentoTransacaoPos& status, StepStore& step) const {
    const qsizetype quantidade = copias.size();
    for (qsizetype i = 0; i < quantidade; ++i) {
        VendaFormaPagamentoDto& copia = copias[i];
        try {
            // Passes over a copy with no transaction, one already cancelled, one from a
            // non-integrated POS, or one tied to a payment order serial. Because cancelled ones
            // are passed over, a new run on the same copies does not ask the hub to reverse them
            // twice.
            if (!copia.transacao || copia.transacao->cancelada() ||
                copia.transacao->modeloPos == EnumModeloPOS::naoIntegrado || !copia.serialOrdemPagamentoAplicativo.isEmpty())
                continue;
            // The position counts all the copies, including those passed over: with three copies
            // and the first one skipped, the second shows "Parcela: 2/3 - " and its payment form.
            // A copy without a payment form is described as `outros`.
            QString texto = QStringLiteral("Parcela: %1/%2 - ").arg(i + 1).arg(quantidade) +
                            EnumFormaPagamentoExtension::descricao(copia.formaPagamento.value_or(EnumFormaPagamento::outros));
            if (copia.bandeiraCartao) {
                const QString bandeira = EnumBandeiraCartaoHelper::descricao(*copia.bandeiraCartao);
                if (!bandeira.trimmed().isEmpty()) texto += QStringLiteral(" - ") + bandeira;
            }
            status.setStatusText(texto);
            const QString idAplicativo = copia.transacao->idPagamentoIntegradoAplicativo;
            // A transaction of a POS built into the device: this system has none to reach.
            if (idAplicativo.isEmpty()) throw AppException(cancelamento_transacoes_pos::kNaoFoiPossivelCancelarTransacao);
            // An unset lookup gives the same result as an app that is no longer linked.
            const std::optional<PagamentoIntegradoPOSDto> app = aplicativo ? aplicativo(idAplicativo) : std::nullopt;
            if (!app)
                throw AppException(QStringLiteral("O aplicativo que realizou a transação \"") + copia.transacao->codigoAutorizacao +
                                   QStringLiteral("\" não está mais vinculado com este dispositivo."));
            IPagamentoHub::Cancelamento cancelamento;
            cancelamento.pos = *app;
            cancelamento.pagamento = copia;
            cancelamento.tipoVenda = tipoVenda;
            // Shared by the worker and the coroutine on the other thread, so the DTO lives as long
            // as either of them holds it.
            auto resposta = std::make_shared<TransacaoHubDto>();
            OffUiThread::awaitOnThreadOf(dono, [novoHub = novoHub, cancelamento, resposta] {
                return cancelamento_transacoes_pos::cancelarNoHub(novoHub, cancelamento, resposta);
            });
            // An answer without a cancellation time is treated as a failure, so the copy is not
            // marked as cancelled.
            if (resposta->dataHoraCancelada.isNull()) throw AppException(cancelamento_transacoes_pos::kNaoFoiPossivelCancelarTransacao);
            // Starts from the transaction's present base fields, or default ones if it has none,
            // so that setting the deletion time leaves the other fields as they were.
            BaseDtoFields base = copia.transacao->base.value_or(BaseDtoFields());
            base.dataHoraDeletado = resposta->dataHoraCancelada;
            copia.transacao->base = base;
            // The copy is already marked when this runs, so a callback that throws fails the step
            // but leaves the reversal recorded.
            if (aposCancelar) aposCancelar(copia, step);
        } catch (const std::exception& falha) {
            throw AppException(cancelamento_transacoes_pos::kNaoFoiPossivelCancelarTransacao + u'\n' + cancelamento_transacoes_pos::textoDaFalha(falha));
        }
    }
}
