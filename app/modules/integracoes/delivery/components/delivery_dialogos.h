#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/controllers/i_delivery_dialogos.h"
#include "app/shared/dtos/cidade_dto.h"

class ICidadeService;
class IClienteService;

// The board's order-action dialogs as the application shows them, over the window they
// belong to (the main window when none is given).
class DeliveryDialogos : public IDeliveryDialogos {
public:
    // What the customer pane of a new order searches and registers with.
    struct Cadastros {
        std::shared_ptr<ICidadeService> cidades;
        std::shared_ptr<IClienteService> clientes;
        // Where a new address starts: the shop's own city, none without company data.
        std::function<std::optional<CidadeDto>()> cidadeEmpresa;
    };

    explicit DeliveryDialogos(QWidget* contexto = nullptr, Cadastros cadastros = {})
        : contexto_(contexto), cadastros_(std::move(cadastros)) {}

    QCoro::Task<std::shared_ptr<VendaClienteStore>> clienteNovoDelivery() override;
    QCoro::Task<> abrirPdv(QVariantMap argumentos) override;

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
    Cadastros cadastros_;
};
