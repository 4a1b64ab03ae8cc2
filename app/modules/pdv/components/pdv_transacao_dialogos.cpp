/*
 * Opens the dialogs used by card and PIX transactions, over the widget passed to each call.
 * Constructor dependencies, app_ and contaDigital_, go to the dialogs that need them, while the
 * answers return through awaited tasks. For integrated charges it shows nothing itself:
 * escolhasCobranca hands out functions that the transaction can call when a choice is needed.
 */
#include "app/modules/pdv/components/pdv_transacao_dialogos.h"

#include "app/modules/integracoes/conta_digital/components/qr_code_pix_conta_digital_dialog.h"
#include "app/modules/pdv/components/parcelamento_dialog.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/components/selecionar_aplicativo_pos_vinculado_dialog.h"
#include "app/modules/pdv/components/stepper_excluir_negociacao/confirmar_exclusao_negociacao_dialog.h"
#include "app/shared/components/dialogs/confirm_dialog.h"

// The dialog's task gives a plain status, which co_return wraps in the optional, so a normal
// completion here always yields a value.
QCoro::Task<std::optional<EnumStatusQrCodePixContaDigitalDialog>> PdvTransacaoDialogos::qrCodePixContaDigital(
    QWidget* context, std::shared_ptr<VendaStore> venda, QString token, PdvController* controller, bool possuiPos) {
    QrCodePixContaDigitalDialog::Argumentos argumentos;
    argumentos.venda = std::move(venda);
    argumentos.token = std::move(token);
    // A null controller counts as not self-service.
    argumentos.isAutoatendimento = controller && controller->isAutoatendimento();
    argumentos.possuiPagamentoIntegrado = possuiPos;
    // The controller test is needed again: with a null controller isAutoatendimento is false, and
    // the call would go through a null pointer. In both excluded cases imprimir keeps its default.
    if (controller && !argumentos.isAutoatendimento) argumentos.imprimir = controller->imprimirQrCodePix(210);
    // Copying the shared pointer lets the dialog share ownership of the service; app_ is passed as
    // an unowned pointer.
    argumentos.dependencias.service = contaDigital_;
    argumentos.dependencias.app = app_;
    QCoro::Task<EnumStatusQrCodePixContaDigitalDialog> dialogo = QrCodePixContaDigitalDialog::show(context, std::move(argumentos));
    co_return co_await std::move(dialogo);
}

namespace {

// The unnamed payment parameter is ignored. aplicativos is taken by value, so the list lives in
// the coroutine frame and can still be indexed after the dialog closes.
QCoro::Task<std::optional<PagamentoIntegradoPOSDto>> escolherAplicativoPosVinculado(
    QWidget* context, QList<PagamentoIntegradoPOSDto> aplicativos, QString titulo, VendaFormaPagamentoDto,
    QString identificacao) {
    QList<SelecionarAplicativoPosVinculadoDialog::Opcao> opcoes;
    for (const PagamentoIntegradoPOSDto& aplicativo : aplicativos) opcoes << SelecionarAplicativoPosVinculadoDialog::Opcao{aplicativo.nome, aplicativo.id};
    QCoro::Task<std::optional<int>> dialogo =
        SelecionarAplicativoPosVinculadoDialog::show(context, std::move(opcoes), std::move(titulo), std::move(identificacao));
    const std::optional<int> escolhido = co_await std::move(dialogo);
    // No answer and a negative answer both become an empty result.
    if (!escolhido || *escolhido < 0) co_return std::nullopt;
    // The answer is a position, not the application's id, so opcoes must keep the order of
    // aplicativos: 1 returns the second entry.
    co_return aplicativos[*escolhido];
}

}  // namespace

// Neither function is bound to this object, so the returned choices stay usable after it is
// destroyed.
PdvPagamentoIntegradoTransacao::Escolhas PdvTransacaoDialogos::escolhasCobranca() {
    PdvPagamentoIntegradoTransacao::Escolhas e;
    e.aplicativoPos = escolherAplicativoPosVinculado;
    e.parcelamento = ParcelamentoDialog::show;
    return e;
}

// The bool of the acknowledgement is discarded; the task only tells that the notice was closed.
QCoro::Task<> PdvTransacaoDialogos::aviso(QWidget* context, QString mensagem, QString titulo) {
    QCoro::Task<bool> dialogo = ConfirmDialog::ok(context, std::move(mensagem), std::move(titulo));
    co_await std::move(dialogo);
}

QCoro::Task<bool> PdvTransacaoDialogos::confirmar(QWidget* context, QString titulo, QString texto,
                                                  QString botaoConfirmar) {
    ConfirmDialogOptions o;
    o.textConfirmButton = std::move(botaoConfirmar);
    o.textCancelButton = QStringLiteral("Cancelar");
    o.width = 360;
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(context, std::move(titulo), std::move(texto), o);
    co_return co_await std::move(dialogo);
}

// venda is a copy, so the dialog sees the sale as it was at the call. app_ is not owned and must
// outlive the dialog.
QCoro::Task<bool> PdvTransacaoDialogos::confirmarExclusaoNegociacao(QWidget* context, VendaDto venda) {
    QCoro::Task<bool> dialogo = ConfirmarExclusaoNegociacaoDialog::show(context, std::move(venda), app_);
    co_return co_await std::move(dialogo);
}
