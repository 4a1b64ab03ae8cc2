#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"

class VendaClienteStore;

// The one way features read and write customers: the customer screens, the counter and its
// customer panels, deliveries and the fiscal steps.
class IClienteService {
public:
    virtual ~IClienteService() = default;
    // The customer with this id and its addresses with their cities; deleted ones (customers
    // and addresses) only with `deleted`. None for an unknown one.
    virtual std::optional<ClienteDto> getById(const QString& id, bool deleted = false) const = 0;
    // Inserts a new customer (ids and times given to it and to its new addresses) or updates a
    // stored one with its addresses, in one transaction; answers the stored record.
    virtual ClienteDto saveOrUpdate(const ClienteDto& cliente) = 0;
    // Soft-deletes the customer with its stored addresses. Refused with "Existem contas a
    // receber deste cliente." while the database holds an instalment of it no receipt settled,
    // whenever that instalment was written; the database refuses one with live sales.
    virtual void deleteCliente(const ClienteDto& cliente) = 0;
    // The live customers whose phone, without its mask, holds the digits of `texto`, by name,
    // at most 200, with their addresses; a text without digits matches every phone.
    virtual QList<ClienteDto> getByTelefone(const QString& texto) const = 0;
    // The first live customer by name whose CPF or CNPJ, in letters and digits only, equals
    // that of `documento`; none for a blank one. Its addresses are not read.
    virtual std::optional<ClienteDto> getByCpfCnpj(const QString& documento) const = 0;
    // The summaries of every live customer, by name.
    virtual QList<ClienteSimplesDto> getAllSimple() const = 0;
    // Gives the sale's customer the document typed for its fiscal note, as typed: its CPF
    // when it has fewer than 14 letters and digits, else its CNPJ. A customer typed at the
    // sale only gets it in the copy; a registered one gets it stored (validations and
    // triggers apply), and the answer is a new copy of the stored record that keeps the
    // delivery address the sale had chosen. Refuses a registered copy whose record is gone
    // with "Cliente não encontrado."; on any failure the given copy stays as it was.
    virtual std::shared_ptr<VendaClienteStore> atualizarCnpjCpfCliente(const QString& cpfCnpj,
                                                                       std::shared_ptr<VendaClienteStore> cliente) = 0;
};
