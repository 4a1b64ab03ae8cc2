/*
 * Cancels the active charges of a sale's payments and records each cancellation on its payment.
 * Control alternates between two threads: payments are read and changed on the thread of `dono`,
 * while the service calls and usage events stay on the calling one. The callback links them,
 * running once for each number the service reports as cancelled.
 */
#include "app/modules/integracoes/conta_digital/services/cancelamento_cobrancas_conta_digital.h"

#include "app/modules/integracoes/conta_digital/enums/enum_status_analytics.h"
#include "app/modules/integracoes/conta_digital/services/i_conta_digital_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "pkg_utils/exceptions/app_exception.h"

void CancelamentoCobrancasContaDigital::cancelar(IContaDigitalService* servico, const std::optional<ContaDigitalConfigDto>& config,
                                                 const FormasPagamentoStores& pagamentos, QObject* dono) {
    FormasPagamentoStores mantidos;
    QList<qint64> numeros;
    // The lambda fills local lists by reference, and they are read right after this call, so it
    // has to finish before the code goes on.
    OffUiThread::runOnThreadOf(dono, [&] {
        for (const std::shared_ptr<VendaFormaPagamentoStore>& p : pagamentos) {
            if (!p->transacaoAtiva() || !p->transacao()->idFaturaContaDigital) continue;
            // Both lists grow together, so a charge number and its payment share the same
            // position.
            mantidos << p;
            numeros << *p->transacao()->idFaturaContaDigital;
        }
    });
    // Checked even when no payment has an active charge, so an empty selection without settings
    // also throws.
    if (!config || config->token.isEmpty() || !servico)
        throw AppException(QStringLiteral("Configuração da Conta Digital não encontrada ou token inválido."));
    servico->cancelarCobrancas(numeros, config->token, [&](qint64 numero) {
        const qsizetype posicao = numeros.indexOf(numero);
        const std::shared_ptr<VendaFormaPagamentoStore>& p = mantidos[posicao];
        double valor = 0;
        OffUiThread::runOnThreadOf(dono, [&] {
            // The transaction is copied, changed and handed back through `setTransacao`, not
            // edited in place.
            VendaFormaPagamentoTransacaoStore transacao = *p->transacao();
            transacao.setCancelada(Clock::current().now());
            p->setTransacao(transacao);
            valor = p->valor();
        });
        // Position and total count only the payments kept above: with three payments and two
        // active charges, the second is reported as "Parcela  2/2".
        ColetaDadosUtil::pixPDV(EnumStatusAnalyticsHelper::evento(EnumStatusAnalytics::pixPdvEstornado),
                                QStringLiteral("Parcela  %1/%2").arg(posicao + 1).arg(numeros.size()), 0, valor);
    });
}
