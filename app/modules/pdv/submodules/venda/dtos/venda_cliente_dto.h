#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/endereco_dto.h"

// The copy of the customer a sale keeps, as it was when the sale was made; a customer can
// be named by CPF or CNPJ alone, without being registered.
struct VendaClienteDto {
    QString idCliente;
    QString cpfCliente;
    QString cnpjCliente;
    QString inscricaoEstadualCliente;
    QString nomeCliente;
    std::optional<EnderecoDto> endereco;
    QString foneCliente;
    QString emailCliente;
    // Which of the customer's registered addresses was chosen.
    QString idClienteEndereco;

    // The receipt labels the document "CPF" when this holds, else "CNPJ".
    bool isCpfOrCnpj() const { return !cpfCliente.trimmed().isEmpty(); }
};
