/*
 * Opens the order flows' questions, notices and waiting overlays over `view_` and hands the
 * answers back as coroutine results. A method awaits its dialog and reduces the outcome to what
 * the flow needs: a bool, an optional value, or nothing but the fact that it ended; `erro` is the
 * exception, shown without waiting. The finishing offer is assembled here by hand, and its button
 * runs `finalizarNaOferta`, which works under a waiting overlay on top of the offer and closes the
 * offer on success alone, so a failed attempt can be repeated.
 */
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_helper_dialogos.h"

#include <QVBoxLayout>

#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/components/cancelar_pedido_ifood_dialog.h"
#include "app/modules/pdv/components/stepper_excluir_negociacao/confirmar_exclusao_negociacao_dialog.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/observation_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"

namespace delivery_pedido_helper_dialogos {
namespace {

// "FINALIZAR": the order finished under the waiting overlay, then the offer closes; a failure
// is shown over the offer, which stays.
QCoro::Task<> finalizarNaOferta(QPointer<DialogRoute> route, std::function<QCoro::Task<>()> finalizar) {
    // Kept until after the try block, so that success and failure both pass the check that the
    // offer still exists.
    std::exception_ptr falha;
    try {
        // Adapts the work to the overlay's signature, leaving its controller unused. The lambda is
        // a plain function that returns the inner task, not a coroutine, so its own capture is not
        // read after it returns.
        std::function<QCoro::Task<>(LoadingDialogController&)> trabalho = [finalizar](LoadingDialogController&) {
            return finalizar();
        };
        QCoro::Task<> espera = LoadingDialog::whileAwaiting(route, QStringLiteral("Finalizando pedido..."), std::move(trabalho));
        co_await std::move(espera);
    } catch (...) {
        falha = std::current_exception();
    }
    // The offer may have been destroyed while the work ran; the QPointer is then null, and there
    // is neither a dialog to close nor one to show the failure over.
    if (!route) co_return;
    if (falha)
        ErrorDialog::show(route, falha);
    else
        route->closeRoute(true);
}

}  // namespace
}  // namespace delivery_pedido_helper_dialogos

QCoro::Task<> DeliveryPedidoHelperDialogos::carregando(QString mensagem, std::function<QCoro::Task<>()> trabalho) {
    std::function<QCoro::Task<>(LoadingDialogController&)> fluxo = [trabalho](LoadingDialogController&) { return trabalho(); };
    QCoro::Task<> espera = LoadingDialog::whileAwaiting(view_, std::move(mensagem), std::move(fluxo));
    co_await std::move(espera);
}

// `InfoDialog::ok` takes the message before the title, the reverse of this method. Its bool is
// dropped, since a notice has no answer to act on.
QCoro::Task<> DeliveryPedidoHelperDialogos::avisar(QString titulo, QString mensagem) {
    QCoro::Task<bool> aviso = InfoDialog::ok(view_, std::move(mensagem), std::move(titulo));
    co_await std::move(aviso);
}

void DeliveryPedidoHelperDialogos::erro(std::exception_ptr falha) {
    // With the view destroyed the failure is dropped without being shown.
    if (view_) ErrorDialog::show(view_, std::move(falha));
}

QCoro::Task<bool> DeliveryPedidoHelperDialogos::confirmar(QString titulo, QString mensagem, QString botaoConfirmar,
                                                         QString botaoCancelar, int largura) {
    ConfirmDialogOptions o;
    o.textConfirmButton = std::move(botaoConfirmar);
    o.textCancelButton = std::move(botaoCancelar);
    // Zero or a negative `largura` leaves the width that ConfirmDialogOptions starts with.
    if (largura > 0) o.width = largura;
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(view_, std::move(titulo), std::move(mensagem), o);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> DeliveryPedidoHelperDialogos::motivoCancelamento(
    QString codigo, std::optional<EnumDeliveryPedidoStatus> status) {
    QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> dialogo = CancelarPedidoIFoodDialog::show(codigo, view_, status);
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> DeliveryPedidoHelperDialogos::autorizacaoSupervisor(QString mensagem, QString detalhes) {
    SolicitacaoPermissaoAdmin pedido;
    pedido.context = view_;
    pedido.mensagem = std::move(mensagem);
    pedido.textoPermissao = std::move(detalhes);
    // The authorisation is asked as a sale cancellation whichever flow calls, so what sets one
    // request apart is its two texts.
    pedido.tipo = EnumTipoAutenticacao::cancelamentoVenda;
    QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(pedido);
    // An operator returned means granted, none means refused. Who granted it is not passed on to
    // the flow.
    co_return (co_await std::move(autorizacao)).has_value();
}

QCoro::Task<std::optional<QString>> DeliveryPedidoHelperDialogos::observacao(QString titulo, QString mensagem) {
    // Shared with the callback, so the string stays valid for as long as the dialog keeps the
    // callback, even beyond this coroutine.
    auto digitado = std::make_shared<QString>();
    QCoro::Task<std::optional<bool>> dialogo =
        ObservationDialog::show(view_, std::move(mensagem), [digitado](const QString& texto) { *digitado = texto; }, std::move(titulo));
    const std::optional<bool> salvo = co_await std::move(dialogo);
    // Dismissed and not saved both come back as nullopt. A saved text is returned exactly as
    // typed, blank or padded with spaces, so checking and trimming it is the caller's part.
    if (!salvo || !*salvo) co_return std::nullopt;
    co_return *digitado;
}

QCoro::Task<bool> DeliveryPedidoHelperDialogos::confirmarExclusaoPedido(bool pagamentoOnline, VendaDto venda) {
    QCoro::Task<bool> dialogo = ConfirmarExclusaoNegociacaoDialog::showPedidoDelivery(view_, pagamentoOnline, std::move(venda),
                                                                                  verificaOperadorPodeCancelar_);
    co_return co_await std::move(dialogo);
}

// Tells nothing of how the steps ended. The stores are shared, so a caller that keeps its own
// pointers can read them afterwards.
QCoro::Task<> DeliveryPedidoHelperDialogos::passos(QList<std::shared_ptr<StepStore>> passos) {
    QCoro::Task<> dialogo = StepperLoadingDialog::show(view_, std::move(passos), std::nullopt, false);
    co_await std::move(dialogo);
}

QCoro::Task<> DeliveryPedidoHelperDialogos::oferecerFinalizacao(QString mensagem, std::function<QCoro::Task<>()> finalizar) {
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(DialogTexts::message(mensagem));
    coluna->addWidget(DialogTexts::message(QStringLiteral("Deseja finalizar o pedido?")));
    auto* route = new DialogRoute(view_);
    // The button's handler holds this guard instead of the raw pointer, because the finishing it
    // starts may outlast the route.
    const QPointer<DialogRoute> guarda(route);
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("ForcarFinalizacaoDialog");
    frame.width = 400;
    // The task returned by the handler is dropped on purpose of the signature: a QCoro task starts
    // at once and runs on without its Task object. The coroutine takes its arguments by value, so
    // it does not depend on the handler's captures, and it catches the failure of the work itself.
    frame.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("FINALIZAR"), QStringLiteral("BtnForcarFinalizacao"),
        [guarda, finalizar] { delivery_pedido_helper_dialogos::finalizarNaOferta(guarda, finalizar); })};
    route->setCard(new DefaultDialog(conteudo, frame));
    // The route's result is not read, so a caller cannot tell a finished order from a dismissed
    // offer here.
    co_await DialogRoute::launch(route);
}
