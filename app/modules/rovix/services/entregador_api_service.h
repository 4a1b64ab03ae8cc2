#pragma once

#include "app/modules/rovix/services/i_app_entregador_api_service.h"

// The driver-app service through its client (the main key, 15 seconds, a new token on 401).
class EntregadorApiService : public IAppEntregadorApiService {
public:
    bool verificaPedidoEntregadorAbertoByCpfCnpj(const QString& cpfCnpj) override;
    bool verificaPedidoEntregadorAbertoByIdVinculacao(const QString& idVinculacao) override;
    void desvincularEntregador(const QString& idVinculacao) override;
};
