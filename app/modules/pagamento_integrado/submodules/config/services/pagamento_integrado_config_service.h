#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/pagamento_integrado/submodules/config/repositories/pagamento_integrado_config_repository_local.h"

class DispositivoClienteService;

// This device's identity towards the payment hub.
class PagamentoIntegradoConfigService {
public:
    // The name the device registry of the centralised base gives a device id: none when it does
    // not know the device, an empty text when it knows it without a name.
    using NomeNoRegistro = std::function<std::optional<QString>(const QString& idDispositivo)>;

    explicit PagamentoIntegradoConfigService(NomeNoRegistro nomeNoRegistro);
    // The names of the centralised base's device registry; none while it is not bound.
    static NomeNoRegistro doRegistro(std::shared_ptr<DispositivoClienteService> registro);

    std::optional<PagamentoIntegradoConfigDto> get() const;
    PagamentoIntegradoConfigDto saveOrUpdate(const PagamentoIntegradoConfigDto& config) const;
    // The stored name; else, with the base active and the device in its registry, the
    // registry's name (maybe empty); else the name of the system user running the program.
    QString getNomeDispositivo(const BaseCentralizadaDto& baseCentralizada) const;
    // The stored identity, made now when there is none: the name above for the centralised base
    // as it is now and a new random serial. "Informe o nome do dispositivo." when there is no
    // name to give it.
    PagamentoIntegradoConfigDto getOuCriar() const;
    // Stores `nome` as the device's name, making the identity (with its new random serial) when
    // there is none; the name is trimmed.
    PagamentoIntegradoConfigDto alterarNomeDispositivo(const QString& nome) const;

    // The system user running the program.
    static QString nomeUsuarioSistema();

private:
    NomeNoRegistro nomeNoRegistro_;
};
