#pragma once

#include <QString>

// What the counter asks of the driver-app service about its drivers and orders. Blocking;
// failures are the driver-app client's exceptions.
class IAppEntregadorApiService {
public:
    virtual ~IAppEntregadorApiService() = default;
    // Whether the company of this CPF/CNPJ still has orders open in the app.
    virtual bool verificaPedidoEntregadorAbertoByCpfCnpj(const QString& cpfCnpj) = 0;
    // Whether the driver of this link id still has orders open in the app.
    virtual bool verificaPedidoEntregadorAbertoByIdVinculacao(const QString& idVinculacao) = 0;
    // Tells the app the driver of this link id is no longer the store's.
    virtual void desvincularEntregador(const QString& idVinculacao) = 0;
};
