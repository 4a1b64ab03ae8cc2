/*
 * Charges one payment of a sale through the payment hub, as a coroutine that settles the POS
 * application and the credit instalments, sends the request and checks the answer against it.
 * While the POS stays silent the hub calls back to ask the operator whether to go on waiting. That
 * question and the charge share one `Espera`, through which the charge can close the dialog and
 * wait for its end. Failures and cancelled choices leave as exceptions.
 */
#include "app/modules/pdv/submodules/venda/services/pdv_pagamento_integrado_transacao.h"

#include <exception>
#include <memory>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/utils/logger.h"

namespace {
const QString kTituloPagamentoIntegrado = QStringLiteral("Pagamento Integrado");
}  // namespace

QCoro::Task<bool> PdvPagamentoIntegradoTransacao::mostrarDialogTimeout(QWidget* context,
                                                                   std::shared_ptr<QPointer<DialogRoute>> aberto) {
    auto* route = new DialogRoute(context);
    // The buttons hold this guarded pointer, which turns null when the route is destroyed, so a
    // late click does nothing.
    QPointer<DialogRoute> guarda(route);
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("PagamentoIntegradoTimeoutDialog");
    frame.title = kTituloPagamentoIntegrado;
    frame.isConfirmation = true;
    frame.showCancelButton = false;
    frame.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("SIM"), QStringLiteral("btn_confirmar"),
                                 [guarda] { if (guarda) guarda->closeRoute(true); }),
        DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("btn_cancelar"),
                                 [guarda] { if (guarda) guarda->closeRoute(false); }, DialogTextButton::Tone::Cancel)};
    auto* conteudo = new DefaultDialog(
        DialogTexts::message(QStringLiteral("O pagamento está demorando para responder.\n\nDeseja continuar aguardando?")),
        frame);
    route->setCard(new PopScopeWidget(conteudo, false));
    // Published before the wait below suspends, since `cobrar` needs the route to close it if the
    // hub answers meanwhile.
    if (aberto) *aberto = guarda;
    const std::optional<QVariant> resposta = co_await DialogRoute::launch(route);
    if (aberto) *aberto = nullptr;
    // Only an explicit false stops the wait: SIM gives true, CANCELAR gives false, and a dialog
    // closed without a value counts as going on.
    co_return !resposta || !resposta->isValid() || resposta->toBool();
}

// The question the hub awaits after a silent period. Its state comes in by value: the hub
// may drop the task it was given, and the lambda that started it goes with the hub's request.
QCoro::Task<bool> PdvPagamentoIntegradoTransacao::perguntarSeContinua(std::shared_ptr<Espera> espera) {
    // The task is kept in the shared state and not just awaited, so `cobrar` can still wait for it
    // after the hub has dropped its own.
    espera->pergunta.emplace(mostrarDialogTimeout(espera->context, espera->aberto));
    co_return co_await *espera->pergunta;
}

// The choices and arguments are taken by value and live across every suspension; the hub is a
// reference and must outlive the task.
QCoro::Task<PdvPagamentoIntegradoTransacao::Resultado> PdvPagamentoIntegradoTransacao::cobrar(IPagamentoHub& hub,
                                                                                             Escolhas escolhas,
                                                                                             Argumentos a) {
    // For the second of three payments this reads "Forma de pagamento 2/3".
    const QString identificacao =
        QStringLiteral("Forma de pagamento ") + QString::number(a.posicao) + u'/' + QString::number(a.quantidade);
    PagamentoIntegradoPOSDto pos;
    // A single application is used without asking; an empty list goes to the chooser just as
    // several do.
    if (a.aplicativos.size() == 1) {
        pos = a.aplicativos.first();
    } else {
        const std::optional<PagamentoIntegradoPOSDto> escolhido =
            co_await escolhas.aplicativoPos(a.context, a.aplicativos, kTituloPagamentoIntegrado, a.pagamento, identificacao);
        if (!escolhido) throw OperationCanceledException();
        pos = *escolhido;
    }

    PagamentoHubDto pedido;
    // A payment with no method counts as `outros` and so skips the instalment question.
    const EnumFormaPagamento forma = a.pagamento.formaPagamento.value_or(EnumFormaPagamento::outros);
    if (forma == EnumFormaPagamento::cartaoCredito) {
        // Self-service credit is charged in one payment without a question, and the number of
        // instalments keeps its default.
        if (a.tipoVenda == EnumTipoVenda::autoatendimento) {
            pedido.tipoParcelamento = EnumTipoParcelamentoPos::aVista;
        } else {
            const std::optional<Parcelamento> parcelamento =
                co_await escolhas.parcelamento(a.context, a.posicao, a.quantidade);
            if (!parcelamento) throw OperationCanceledException();
            pedido.tipoParcelamento = parcelamento->tipoParcelamento;
            pedido.numeroParcelas = parcelamento->numeroParcelas;
        }
    }
    pedido.valor = a.pagamento.valor;
    pedido.tipo = EnumFormaPagamentoExtension::value(forma);
    // The answer must carry this same code, which ties the transaction to this payment.
    pedido.codigoExterno = a.pagamento.base ? a.pagamento.base->id : QString();
    pedido.tipoVenda = a.tipoVenda;

    // The question asked while the POS is silent belongs to this charge: an answer that comes
    // while it shows closes it, and the charge ends only once the question has ended, so
    // nothing it started runs on after it.
    auto espera = std::make_shared<Espera>();
    espera->context = a.context;
    IPagamentoHub::Cobranca cobranca;
    // Copied, so `pedido` is still intact for the checks made after `cobranca` is moved into the
    // hub.
    cobranca.pedido = pedido;
    cobranca.pos = pos;
    cobranca.loading = a.loading;
    cobranca.aoAvisar = a.aviso;
    cobranca.aoExpirar = [espera] { return perguntarSeContinua(espera); };
    TransacaoHubDto transacao;
    std::exception_ptr falha;
    // Any failure is held until the question has ended, because a coroutine cannot use co_await
    // inside a catch block.
    try {
        transacao = co_await hub.cobrar(std::move(cobranca));
        if (transacao.serialCliente != hub.serialCliente() || transacao.codigoExterno != pedido.codigoExterno)
            throw AppException(QStringLiteral("Transação recebida diferente da transação esperada."));
        // An empty text means the transaction confirms the request. A refusal is logged with the
        // transaction id, which the exception does not carry.
        if (const QString recusa = transacao.recusaComoConfirmacaoDe(pedido); !recusa.isEmpty()) {
            Logger::saveLogFile(QStringLiteral("Pagamento integrado: transação %1 recusada: %2").arg(transacao.idTransacao, recusa));
            throw AppException(recusa);
        }
    } catch (...) {
        falha = std::current_exception();
    }
    if (*espera->aberto) (*espera->aberto)->closeRoute();
    // The dialog's coroutine may still have to resume after the close; a question already finished
    // needs no wait.
    if (espera->pergunta && !espera->pergunta->isReady()) co_await *espera->pergunta;
    if (falha) std::rethrow_exception(falha);
    co_return Resultado{pos, transacao};
}
