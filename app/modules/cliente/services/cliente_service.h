#pragma once

#include "app/modules/cliente/services/i_cliente_service.h"

// The customers of this device's database.
class ClienteService : public IClienteService {
public:
    std::optional<ClienteDto> getByCpfCnpj(const QString& documento) const override;
    void atualizarCnpjCpfCliente(const QString& documento, const QString& idCliente) override;
};
