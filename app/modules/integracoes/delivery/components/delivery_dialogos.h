#pragma once

#include <QPointer>
#include <QWidget>

#include "app/modules/integracoes/delivery/controllers/i_delivery_dialogos.h"

// The board's order-action dialogs as the application shows them, over the window they
// belong to (the main window when none is given).
class DeliveryDialogos : public IDeliveryDialogos {
public:
    explicit DeliveryDialogos(QWidget* contexto = nullptr) : contexto_(contexto) {}

    QCoro::Task<bool> perguntarSelecionarEntregador() override;
    QCoro::Task<std::optional<EntregadorConfigDto>> selecionarEntregador() override;
    QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> selecionarPosOrdemPagamento(QList<OrdemPagamentoConfigPosDto> terminais,
                                                                                        bool possuiIgnorar) override;
    QCoro::Task<> carregando(QString mensagem, std::function<QCoro::Task<>()> trabalho) override;
    QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString botaoConfirmar) override;
    QCoro::Task<> avisar(QString titulo, QString mensagem) override;
    QCoro::Task<bool> pagamentoDelivery(std::shared_ptr<VendaStore> venda) override;
    QCoro::Task<> finalizarEntregaNovamente(std::function<QCoro::Task<>()> tentar) override;

private:
    QWidget* contexto() const;

    QPointer<QWidget> contexto_;
};
