/*
 * Asks the hub to delete a stored transaction and waits for the deletion that matches it. The
 * hub's signals feed one shared result: pagamentoExcluido resolves it, erro and desconectado fail
 * it, and statusPagamento only lengthens the wait. The listeners are connected before the request
 * goes out, so an answer that arrives during the send is not lost. On success and failure alike
 * the listeners are dropped, the connection is disposed, and only then is the deletion returned or
 * the failure rethrown.
 */
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_cancelamento_transacao_service.h"

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_resultado.h"
#include "app/modules/pdv/submodules/venda/utils/pos_utils.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"

PagamentoHubCancelamentoTransacaoService::PagamentoHubCancelamentoTransacaoService(std::shared_ptr<PagamentoHub> hub)
    : hub_(std::move(hub)) {}

TransacaoHubDto PagamentoHubCancelamentoTransacaoService::pedidoDeExclusao(const VendaFormaPagamentoDto& pagamento,
                                                                          EnumTipoVenda tipoVenda) {
    // A payment with no method counts as outros. The method is translated before the transaction
    // is looked at, so an error from the translation comes ahead of the missing-transaction one.
    const EnumFormaPagamentoPos tipo = POSUtils::formaPagamentoPos(pagamento.formaPagamento.value_or(EnumFormaPagamento::outros));
    if (!pagamento.transacao) throw AppException(QStringLiteral("Não foi possível cancelar a transação."));
    const VendaFormaPagamentoTransacaoDto& t = *pagamento.transacao;
    TransacaoHubDto pedido;
    pedido.idTransacao = t.idTransacao;
    pedido.codigoAutorizacao = t.codigoAutorizacao;
    pedido.codigoTransacao = t.codigoTransacao;
    pedido.valor = pagamento.valor;
    pedido.nsuTransacao = t.nsuTransacao;
    pedido.tipoParcelamento = t.tipoParcelamento;
    pedido.parcelas = t.parcelas;
    pedido.modeloPos = t.modeloPos;
    pedido.nomeAdquirente = t.modeloPos ? EnumModeloPOSValues::descricao(*t.modeloPos) : QString();
    // The card brand travels as the decimal text of its enum value, because toJson parses it back
    // to an integer and sends outros when it does not read as one.
    pedido.bandeira = QString::number(EnumBandeiraCartaoHelper::value(
        pagamento.bandeiraCartao.value_or(EnumBandeiraCartao::outros)));
    pedido.codigoExterno = t.base ? t.base->id : QString();
    pedido.dataHoraCancelada = t.base ? t.base->dataHoraDeletado : QDateTime();
    // The time is that of the payment's own record, not the transaction's; without a record, or
    // with an invalid time in it, the current time is sent.
    pedido.dataHoraTransacao = pagamento.base && pagamento.base->dataHoraCriado.isValid() ? pagamento.base->dataHoraCriado
                                                                                          : QDateTime::currentDateTime();
    pedido.cnpjInstituicaoFinanceira = pagamento.cnpjInstituicaoFinanceira;
    if (pedido.cnpjInstituicaoFinanceira.isNull()) pedido.cnpjInstituicaoFinanceira = QStringLiteral("");
    pedido.tipo = tipo;
    pedido.serialDispositivo = t.serialDispositivo;
    pedido.tipoVenda = tipoVenda;
    return pedido;
}

QCoro::Task<TransacaoHubDto> PagamentoHubCancelamentoTransacaoService::cancelarTransacao(IPagamentoHub::Cancelamento cancelamento) { return executar(hub_, std::move(cancelamento)); }

QCoro::Task<TransacaoHubDto> PagamentoHubCancelamentoTransacaoService::executar(std::shared_ptr<PagamentoHub> conexao, IPagamentoHub::Cancelamento cancelamento) {
    std::exception_ptr falha;
    TransacaoHubDto excluida;
    // Shared between the status listener, which raises keepWaiting, and withTimeout, which is
    // handed the same state for the wait.
    auto estado = std::make_shared<TimeoutHelperState>();
    PagamentoHubResultado<TransacaoHubDto> resultado;
    auto escuta = std::make_unique<QObject>();
    try {
        const TransacaoHubDto pedido = pedidoDeExclusao(cancelamento.pagamento, cancelamento.tipoVenda);
        PagamentoHub* hub = conexao.get();
        LoadingDialogController* loading = cancelamento.loading;
        QObject::connect(hub, &PagamentoHub::statusPagamento, escuta.get(), [estado, loading](const StatusPagamentoHubDto& s) {
            // Raised before the checks below, so a status with blank text, or one that comes after
            // the dialog was cancelled, still counts as news from the app.
            estado->keepWaiting = true;
            if (!loading || loading->cancelado() || s.mensagem.trimmed().isEmpty()) return;
            try {
                loading->setMessage(s.mensagem);
            } catch (const std::exception&) {
                // Cancelled meanwhile.
            }
        });
        QObject::connect(hub, &PagamentoHub::desconectado, escuta.get(),
                         [resultado] { resultado.falhar(PagamentoHub::kConexaoPerdida); });
        QObject::connect(hub, &PagamentoHub::erro, escuta.get(),
                         [resultado](const PagamentoErroHubDto& erro) { resultado.falhar(erro.mensagem); });
        QObject::connect(hub, &PagamentoHub::pagamentoExcluido, escuta.get(),
                         [resultado, codigo = pedido.codigoAutorizacao](const TransacaoHubDto& t) {
                             if (t.codigoAutorizacao == codigo) resultado.resolver(t);
                         });
        co_await conexao->solicitarExclusaoPagamento(cancelamento.pos.serial, pedido);
        excluida = co_await FutureExtension::withTimeout(resultado.future(), PagamentoHubEspera::kJanela, *estado);
    } catch (...) {
        // Kept instead of rethrown here, so that the cleanup below runs once for both outcomes.
        falha = std::current_exception();
    }
    // Goes before dispose(), so that no signal emitted while the connection closes can reach the
    // listeners.
    escuta.reset();
    conexao->dispose();
    if (falha) std::rethrow_exception(falha);
    co_return excluida;
}
