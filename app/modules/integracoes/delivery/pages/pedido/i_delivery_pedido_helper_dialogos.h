#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/enums/delivery_pedido_motivo_cancelamento.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class StepStore;

// The dialogs the order view's management flows open over the view. The flows only await their
// answers, so their rules run and are tested without a window.
class IDeliveryPedidoHelperDialogos {
public:
    virtual ~IDeliveryPedidoHelperDialogos() = default;

    // The view the dialogs belong to is still shown.
    virtual bool visivel() const = 0;
    // `trabalho` under the waiting overlay with `mensagem`; its failure passes on.
    virtual QCoro::Task<> carregando(QString mensagem, std::function<QCoro::Task<>()> trabalho) = 0;
    // A message titled `titulo` with one "OK"; ends when it closes.
    virtual QCoro::Task<> avisar(QString titulo, QString mensagem) = 0;
    // The error dialog with the failure's text and trace.
    virtual void erro(std::exception_ptr falha) = 0;
    // A confirmation; true on `botaoConfirmar`. An empty `botaoCancelar` keeps the shared one.
    virtual QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString botaoConfirmar, QString botaoCancelar = {},
                                        int largura = 0) = 0;
    // "Cancelar pedido - <codigo>": the reasons of `status` (those of accepting a customer's
    // request without one); none when dismissed.
    virtual QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> motivoCancelamento(
        QString codigo, std::optional<EnumDeliveryPedidoStatus> status) = 0;
    // The supervisor's authorisation of a sale's cancellation; true when one authorised.
    virtual QCoro::Task<bool> autorizacaoSupervisor(QString mensagem, QString detalhes) = 0;
    // A note typed in the field "Observação" and saved with "CONFIRMAR"; none when dismissed.
    virtual QCoro::Task<std::optional<QString>> observacao(QString titulo, QString mensagem) = 0;
    // "Excluir Pedido?": true when confirmed and the operator (or a supervisor) may cancel.
    virtual QCoro::Task<bool> confirmarExclusaoPedido(bool pagamentoOnline, VendaDto venda) = 0;
    // The deletion's step dialog, run at once and closed by the operator; ends once closed.
    virtual QCoro::Task<> passos(QList<std::shared_ptr<StepStore>> passos) = 0;
    // `mensagem` above "Deseja finalizar o pedido?": "FINALIZAR" runs `finalizar` under
    // "Finalizando pedido..." and closes once it succeeded; its failure is shown and the dialog
    // stays. Ends when the dialog closes.
    virtual QCoro::Task<> oferecerFinalizacao(QString mensagem, std::function<QCoro::Task<>()> finalizar) = 0;
};
