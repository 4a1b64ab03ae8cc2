#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"

// What the counter asks of the registered customers: a sale's customer by id, by phone or by
// the document of its fiscal note, and a customer registered or updated from the sale.
class IClienteService {
public:
    virtual ~IClienteService() = default;
    // The customer with this id and its addresses with their cities; deleted ones (customers
    // and addresses) only with `deleted`. None for an unknown one.
    virtual std::optional<ClienteDto> getById(const QString& id, bool deleted = false) const = 0;
    // Inserts a new customer (ids and times given to it and to its new addresses) or updates a
    // stored one with its addresses, in one transaction; answers the stored record.
    virtual ClienteDto saveOrUpdate(const ClienteDto& cliente) = 0;
    // The live customers whose phone, without its mask, holds the digits of `texto`, by name,
    // at most 200, with their addresses; none for a text without digits.
    virtual QList<ClienteDto> getByTelefone(const QString& texto) const = 0;
    // The first live customer whose CPF or CNPJ, in letters and digits only, equals that of
    // `documento`; none for a blank one. Its addresses are not read.
    virtual std::optional<ClienteDto> getByCpfCnpj(const QString& documento) const = 0;
    // Stores `documento` on the live customer `idCliente`, as typed: its CPF when it has fewer
    // than 14 letters and digits, else its CNPJ. Refuses an unknown one with "Cliente não
    // encontrado.".
    virtual void atualizarCnpjCpfCliente(const QString& documento, const QString& idCliente) = 0;
};
