#pragma once

#include <memory>

#include "app/modules/rovix/services/i_app_entregador_api_service.h"

class IRovixService;

// The driver-app service through its client (the main key, 15 seconds, a new token on 401).
// Stateless; the settings tell whether an order may be sent.
class EntregadorApiService : public IAppEntregadorApiService {
public:
    static constexpr const char* kRovixDesabilitado =
        "O recurso de rovix está desabilitado.\nNão é possível enviar o pedido do entregador.";

    explicit EntregadorApiService(std::shared_ptr<IRovixService> rovix = nullptr) : rovix_(std::move(rovix)) {}

    PedidoEntregadorDto enviarPedido(const PedidoEntregadorDto& pedido) override;
    PedidoEntregadorDto finalizarPedido(const FinalizarPedidoEntregador& finalizar) override;
    void excluirPedido(const QString& idPedido) override;
    bool verificaPedidoEntregadorAbertoByCpfCnpj(const QString& cpfCnpj) override;
    bool verificaPedidoEntregadorAbertoByIdVinculacao(const QString& idVinculacao) override;
    void desvincularEntregador(const QString& idVinculacao) override;

private:
    std::shared_ptr<IRovixService> rovix_;
};
