#pragma once

#include <QString>

// The copy of the customer a sale keeps, as it was when the sale was made.
struct VendaClienteDto {
    QString idCliente;
    QString cpfCliente;
    QString cnpjCliente;
    QString inscricaoEstadualCliente;
    QString nomeCliente;
    QString foneCliente;
    QString emailCliente;
    QString idClienteEndereco;
};
