#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/endereco_dto.h"
#include "app/shared/sqflite/batch.h"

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

    // The address in a sale row's customer columns, for every read of a sale (whole or as a
    // board card): there when any of its columns was written. A marketplace order names a city
    // the local table may lack, so its city keeps the name and state it was stored with,
    // without a link and without a code when none was written.
    static std::optional<EnderecoDto> enderecoFromMap(const SqlRow& row);
};
