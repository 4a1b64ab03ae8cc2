/*
 * Implements the flows' dialog interface on a real widget, so that the flows themselves need not
 * know one. It holds a guarded pointer to the view, which `visivel` lets a flow test between two
 * awaits, and the permission check that the deletion's confirmation runs.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/modules/integracoes/delivery/pages/pedido/i_delivery_pedido_helper_dialogos.h"

// The management flows' dialogs as the application shows them, over the order view.
class DeliveryPedidoHelperDialogos : public IDeliveryPedidoHelperDialogos {
public:
    // `verificaOperadorPodeCancelar` as the deletion's confirmation asks it.
    DeliveryPedidoHelperDialogos(QWidget* view, std::function<void()> verificaOperadorPodeCancelar)
        : view_(view), verificaOperadorPodeCancelar_(std::move(verificaOperadorPodeCancelar)) {}

    // The answer can change across a co_await, since the view may be destroyed while a dialog or a
    // request is pending; an earlier true does not hold after one.
    bool visivel() const override { return !view_.isNull(); }
    QCoro::Task<> carregando(QString mensagem, std::function<QCoro::Task<>()> trabalho) override;
    QCoro::Task<> avisar(QString titulo, QString mensagem) override;
    void erro(std::exception_ptr falha) override;
    QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString botaoConfirmar, QString botaoCancelar,
                                int largura) override;
    QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> motivoCancelamento(
        QString codigo, std::optional<EnumDeliveryPedidoStatus> status) override;
    QCoro::Task<bool> autorizacaoSupervisor(QString mensagem, QString detalhes) override;
    QCoro::Task<std::optional<QString>> observacao(QString titulo, QString mensagem) override;
    QCoro::Task<bool> confirmarExclusaoPedido(bool pagamentoOnline, VendaDto venda) override;
    QCoro::Task<> passos(QList<std::shared_ptr<StepStore>> passos) override;
    QCoro::Task<> oferecerFinalizacao(QString mensagem, std::function<QCoro::Task<>()> finalizar) override;

private:
    // Does not own the view. QPointer turns null by itself when the widget is destroyed.
    QPointer<QWidget> view_;
    // Never called by this class, just handed to `confirmarExclusaoPedido`'s dialog.
    std::function<void()> verificaOperadorPodeCancelar_;
};
