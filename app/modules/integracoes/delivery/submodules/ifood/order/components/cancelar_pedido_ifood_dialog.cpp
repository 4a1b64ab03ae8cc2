/*
 * Builds the dialog with one radio tile per cancellation reason and hands the choice back to the
 * caller. A toggled tile records its reason, confirming closes the route with the reason's code,
 * and show looks that code up again in the list for the same status. Both the tiles and the lookup
 * draw on motivos, so they must receive the same status.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/order/components/cancelar_pedido_ifood_dialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/shared/components/buttons/radio_tile.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"

const QList<DeliveryPedidoMotivoCancelamento>& CancelarPedidoIFoodDialog::motivos(
    std::optional<EnumDeliveryPedidoStatus> status) {
    // No status means accepting a customer's cancellation request. It must be tested first, as the
    // next line reads the optional's value.
    if (!status) return DeliveryPedidoMotivoCancelamento::valuesHandshakeDisputeAccept();
    if (*status == EnumDeliveryPedidoStatus::aberto) return DeliveryPedidoMotivoCancelamento::valuesDeliveryPlaced();
    // Any status other than open falls here, for example emPreparo and aguardandoConfirmacao,
    // which offer the same list.
    return DeliveryPedidoMotivoCancelamento::valuesDeliveryConfirmed();
}

CancelarPedidoIFoodDialog::CancelarPedidoIFoodDialog(const QString& codigo, QWidget* context,
                                                     std::optional<EnumDeliveryPedidoStatus> status)
    : DialogRoute(context) {
    setObjectName(QStringLiteral("CancelarPedidoIFoodDialog"));
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(4);
    auto* instrucao = new QLabel(QStringLiteral("Selecione o motivo pelo qual você não pode atender este pedido."));
    instrucao->setWordWrap(true);
    instrucao->setFont(AppTheme::current().font(13));
    coluna->addWidget(instrucao);
    coluna->addSpacing(12);
    // The radios sit in separate tiles, so the group is what makes them exclude one another.
    auto* grupo = new QButtonGroup(conteudo);
    for (const DeliveryPedidoMotivoCancelamento& motivo : motivos(status)) {
        auto* tile = new RadioTile(motivo.descricao);
        // The code makes the name unique, where the text would not: "ÁREA DE RISCO" exists as 511
        // and 820.
        tile->setObjectName(QStringLiteral("Motivo ") + QString::number(motivo.codigo));
        grupo->addButton(tile->radio());
        coluna->addWidget(tile);
        // Switching from 506 to 511 emits toggled twice, with false for 506 and true for 511.
        // Reacting to true alone keeps 511 whichever signal comes first. The reason is captured by
        // value because the handler runs long after the loop.
        connect(tile->radio(), &QRadioButton::toggled, this, [this, motivo](bool marcado) {
            if (marcado) motivoSelecionado_ = motivo;
        });
    }
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Cancelar pedido - ") + codigo;
    opcoes.width = 400;
    // The standard cancel button is turned off, since "VOLTAR" below takes its place.
    opcoes.showCancelButton = false;
    opcoes.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("VOLTAR"), QStringLiteral("Btn voltar cancelar pedido"),
                                 [this] { closeRoute(); }, DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("CANCELAR PEDIDO"), QStringLiteral("Btn confirmar cancelar pedido"),
                                 [this] { confirmar(); })};
    setCard(new DefaultDialog(conteudo, opcoes));
}

void CancelarPedidoIFoodDialog::confirmar() {
    if (!motivoSelecionado_) {
        ErrorDialog::show(this, AppException(QStringLiteral("Selecione o motivo pelo cancelamento.")));
        return;
    }
    // Only the code travels as the route's answer; show turns it back into the full reason.
    closeRoute(motivoSelecionado_->codigo);
}

QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> CancelarPedidoIFoodDialog::show(
    const QString& codigo, QWidget* context, std::optional<EnumDeliveryPedidoStatus> status) {
    const RouteAnswer resposta = co_await launch(new CancelarPedidoIFoodDialog(codigo, context, status));
    // Closing without an answer ends here, even if a tile was marked.
    if (!resposta) co_return std::nullopt;
    const int escolhido = resposta->toInt();
    for (const DeliveryPedidoMotivoCancelamento& motivo : motivos(status))
        if (motivo.codigo == escolhido) co_return motivo;
    // Reached when the answered code is not in the list for this status; the caller sees it as no
    // choice.
    co_return std::nullopt;
}
