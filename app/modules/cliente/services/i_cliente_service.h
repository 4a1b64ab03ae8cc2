#pragma once

#include <QString>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"

// What the counter asks of the registered customers when a sale's fiscal document names one.
class IClienteService {
public:
    virtual ~IClienteService() = default;
    // The first live customer whose CPF or CNPJ, in letters and digits only, equals that of
    // `documento`; none for a blank one. Its addresses are not read.
    virtual std::optional<ClienteDto> getByCpfCnpj(const QString& documento) const = 0;
    // Stores `documento` on the live customer `idCliente`, as typed: its CPF when it has fewer
    // than 14 letters and digits, else its CNPJ. Refuses an unknown one with "Cliente não
    // encontrado.".
    virtual void atualizarCnpjCpfCliente(const QString& documento, const QString& idCliente) = 0;
};
