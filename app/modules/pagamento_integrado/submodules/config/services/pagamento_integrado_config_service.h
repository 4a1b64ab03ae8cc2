#pragma once

#include <memory>
#include <optional>

#include "app/modules/pagamento_integrado/submodules/config/dtos/pagamento_integrado_config_dto.h"

class DispositivoClienteService;

// This device's identity towards the payment hub, kept in its database.
class PagamentoIntegradoConfigService {
public:
    explicit PagamentoIntegradoConfigService(std::shared_ptr<DispositivoClienteService> dispositivos);

    std::optional<PagamentoIntegradoConfigDto> get() const;
    // The stored name; else, in a centralised base, the name the company's device registry
    // gives this device (empty when it has none); else the user running the application.
    QString getNomeDispositivo() const;
    // The stored identity, made now when there is none: the name above and a new random serial.
    // "Informe o nome do dispositivo." when there is no name to give it.
    PagamentoIntegradoConfigDto getOuCriar() const;

private:
    std::shared_ptr<DispositivoClienteService> dispositivos_;
};
