/*
 * Opens the payment page's dialogs as QCoro coroutines, so a caller can co_await an answer while
 * the event loop keeps running. Each method passes contexto_, as it stands when the method runs,
 * to a dialog's static function, keeps the returned task in a local and awaits it. The answer goes
 * back as the dialog gave it, except in autorizarRemocaoPagamento, which reduces an operator to a
 * yes or no. State kept between calls is limited to contexto_ and pixConfig_, so setContexto
 * affects calls made after it. Exceptions thrown by an awaited task travel on to the caller.
 */
#include "app/modules/pdv/components/pdv_pagamento_dialogos.h"

#include "app/modules/administrativo/pix_config/components/qr_code_pix_dialog.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/pdv/components/calcular_troco_dialog.h"
#include "app/modules/pdv/components/cancelar_pagamentos_dialog.h"
#include "app/modules/pdv/components/credito_ou_debito_dialog.h"
#include "app/modules/pdv/components/informar_dados_pos_dialog.h"
#include "app/modules/pdv/components/informar_valor_forma_pagamento_dialog.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_homologacao.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_producao.h"
#include "app/modules/pdv/components/confirmacao_fiscal/informar_cpf_cnpj_cliente_nota_dialog.h"
#include "app/modules/pdv/components/confirmacao_fiscal/informar_cpf_cnpj_nota_dialog.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/stepper_finalizar_negociacao_dialog.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"

// The stores travel as shared pointers, so the dialog works on the caller's own pagamento object
// and not on a copy; the bool alone does not carry the data entered.
QCoro::Task<bool> PdvPagamentoDialogos::informarDadosPos(QList<std::shared_ptr<InstituicaoFinanceiraStore>> instituicoes,
                                                         std::optional<NfeConfigDto> nfeConfig,
                                                         std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    // The list, configuration and payment are moved because this coroutine has no use for them
    // after the call.
    QCoro::Task<bool> dialogo = InformarDadosPosDialog::show(contexto_, std::move(instituicoes), std::move(nfeConfig),
                                                             std::move(pagamento));
    // A QCoro task is move-only and is awaited here as an rvalue; the local stays in the coroutine
    // frame until the dialog has answered.
    co_return co_await std::move(dialogo);
}

// An empty optional is passed on as such, so callers must test it before reading an amount: 0.0 is
// a value and differs from no value.
QCoro::Task<std::optional<double>> PdvPagamentoDialogos::informarValor(double faltaPagar, double valorInicial,
                                                                       bool valoresRapidos) {
    QCoro::Task<std::optional<double>> dialogo =
        InformarValorFormaPagamentoDialog::show(contexto_, faltaPagar, valorInicial, valoresRapidos);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<double>> PdvPagamentoDialogos::calcularTroco(double valor) {
    QCoro::Task<std::optional<double>> dialogo = CalcularTrocoDialog::show(contexto_, valor);
    co_return co_await std::move(dialogo);
}

// The choices offered come from the caller through formas; nothing is filtered or added here, and
// an empty optional is handed back unchanged.
QCoro::Task<std::optional<EnumFormaPagamento>> PdvPagamentoDialogos::tipoCartao(QList<EnumFormaPagamento> formas) {
    QCoro::Task<std::optional<EnumFormaPagamento>> dialogo = CreditoOuDebitoDialog::show(contexto_, std::move(formas));
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> PdvPagamentoDialogos::cancelarPagamentos(std::optional<QString> texto, bool notaPix) {
    QCoro::Task<bool> dialogo = CancelarPagamentosDialog::show(contexto_, std::move(texto), notaPix);
    co_return co_await std::move(dialogo);
}

// Cancel text and width are fixed here; a caller that needs its own cancel text uses
// confirmarFinalizacao.
QCoro::Task<bool> PdvPagamentoDialogos::confirmar(QString titulo, QString texto, QString botaoConfirmar) {
    ConfirmDialogOptions o;
    o.textConfirmButton = std::move(botaoConfirmar);
    o.textCancelButton = QStringLiteral("Cancelar");
    o.width = 360;
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(contexto_, std::move(titulo), std::move(texto), o);
    co_return co_await std::move(dialogo);
}

// Succeeds when the permission dialog yields an operator. Which operator that was is dropped, so a
// caller that must record who authorised the removal cannot learn it from this result.
QCoro::Task<bool> PdvPagamentoDialogos::autorizarRemocaoPagamento(QString mensagem, QString textoPermissao) {
    SolicitacaoPermissaoAdmin pedido;
    pedido.context = contexto_;
    pedido.mensagem = std::move(mensagem);
    pedido.textoPermissao = std::move(textoPermissao);
    // The authentication type ties the request to the removal of a payment form; the two strings
    // carry only the wording.
    pedido.tipo = EnumTipoAutenticacao::cancelamentoFormaPagamento;
    // pedido is a local of this coroutine, so it stays alive across the await below.
    QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(pedido);
    co_return (co_await std::move(autorizacao)).has_value();
}

// Runs fluxo under a loading dialog and finishes when the task of whileAwaiting does. fluxo must
// hold a callable, since calling an empty std::function throws std::bad_function_call.
QCoro::Task<> PdvPagamentoDialogos::aguardar(QString mensagem,
                                             std::function<QCoro::Task<>(LoadingDialogController*)> fluxo) {
    // Bridges two signatures: the interface hands the controller over as a pointer, LoadingDialog
    // as a reference. Since the pointer is the address of a reference, fluxo does not receive
    // null. It is borrowed and must not be kept after the dialog's work ends.
    std::function<QCoro::Task<>(LoadingDialogController&)> comDialogo =
        [fluxo = std::move(fluxo)](LoadingDialogController& loader) { return fluxo(&loader); };
    QCoro::Task<> dialogo = LoadingDialog::whileAwaiting(contexto_, std::move(mensagem), std::move(comDialogo));
    co_await std::move(dialogo);
}

// The failure comes as an exception_ptr, so the original exception keeps its type on the way to
// the dialog. This method prints nothing: the bool tells the caller whether to repeat.
QCoro::Task<bool> PdvPagamentoDialogos::repetirImpressao(std::exception_ptr erro) {
    QCoro::Task<bool> dialogo = PrinterErrorDialog::askToRetry(contexto_, std::move(erro));
    co_return co_await std::move(dialogo);
}

// The result has three states, empty, false and true, and they reach the caller unmerged; testing
// only whether the optional is set would treat false like true.
QCoro::Task<std::optional<bool>> PdvPagamentoDialogos::qrCodePix(PixConfigDto config, QList<double> valores,
                                                                 QString identificador, ImprimirQrCodePix imprimir) {
    // pixConfig_ is dereferenced here, so the object must have been built with a non-null
    // controller. config is a separate value supplied for this one charge.
    QCoro::Task<std::optional<bool>> dialogo =
        QrCodePixDialog::show(contexto_, *pixConfig_, std::move(config), std::move(valores), std::move(identificador), std::move(imprimir));
    co_return co_await std::move(dialogo);
}

// Differs from confirmar in letting the caller word both buttons and in its wider box, 420 against
// 360.
QCoro::Task<bool> PdvPagamentoDialogos::confirmarFinalizacao(QString titulo, QString texto, QString botaoConfirmar,
                                                             QString botaoCancelar) {
    ConfirmDialogOptions o;
    o.textConfirmButton = std::move(botaoConfirmar);
    o.textCancelButton = std::move(botaoCancelar);
    o.width = 420;
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(contexto_, std::move(titulo), std::move(texto), o);
    co_return co_await std::move(dialogo);
}

// With the cancel button hidden, the confirm button keeps the default text of
// ConfirmDialogOptions. The result is still a bool, so callers should not assume true just because
// one button is shown.
QCoro::Task<bool> PdvPagamentoDialogos::confirmarTroco(QString texto) {
    ConfirmDialogOptions o;
    o.showCancelButton = false;
    o.width = 420;
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(contexto_, QStringLiteral("Confirmar troco"), std::move(texto), o);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<DocumentoClienteResponse>> PdvPagamentoDialogos::informarCpfCnpjClienteNota() {
    QCoro::Task<std::optional<DocumentoClienteResponse>> dialogo = InformarCpfCnpjClienteNotaDialog::show(contexto_);
    co_return co_await std::move(dialogo);
}

// controller is a borrowed raw pointer passed on as given; the caller keeps it valid until the
// returned task has finished.
QCoro::Task<bool> PdvPagamentoDialogos::informarCpfCnpjNota(PdvController* controller, QString botaoConfirmar,
                                                            QString botaoCancelar) {
    QCoro::Task<bool> dialogo =
        InformarCpfCnpjNotaDialog::show(contexto_, controller, std::move(botaoConfirmar), std::move(botaoCancelar));
    co_return co_await std::move(dialogo);
}

// modelo is passed through unchanged, as in confirmarModoProducao; choosing which of the two
// confirmations applies is left to the caller.
QCoro::Task<bool> PdvPagamentoDialogos::confirmarModoHomologacao(EnumModelo modelo) {
    QCoro::Task<bool> dialogo = DialogConfirmarHomologacao::show(contexto_, modelo);
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> PdvPagamentoDialogos::confirmarModoProducao(EnumModelo modelo) {
    QCoro::Task<bool> dialogo = DialogConfirmarProducao::show(contexto_, modelo);
    co_return co_await std::move(dialogo);
}

// The steps and teclas are shared pointers, so the dialog and the caller refer to the same
// objects. The task returns no value; it only marks the moment the stepper is done.
QCoro::Task<> PdvPagamentoDialogos::finalizarNegociacao(QList<std::shared_ptr<StepStore>> steps, bool autoatendimento,
                                                        std::shared_ptr<TeclasRetidas> teclas) {
    QCoro::Task<> dialogo =
        StepperFinalizarNegociacaoDialog::show(contexto_, std::move(steps), autoatendimento, std::move(teclas));
    co_await std::move(dialogo);
}

// Takes the same kind of step list as finalizarNegociacao but shows it in StepperLoadingDialog,
// without the self-service flag or the held keys. It too completes without a value.
QCoro::Task<> PdvPagamentoDialogos::executarPassos(QList<std::shared_ptr<StepStore>> steps) {
    QCoro::Task<> dialogo = StepperLoadingDialog::show(contexto_, std::move(steps));
    co_await std::move(dialogo);
}
