#pragma once

#include <QString>

// One item moved from a table or customer account to another.
struct RegistroItensTransferenciasEntreMesasPAFNFCeDto {
    QString identificadorOrigem;
    QString descricaoProduto;
    double quantidade = 0;
    QString unidade;
    double valorUnitario = 0;
    int casasDecimaisQuantidade = 0;
    bool origemMesa = false;
    QString identificadorDestino;
    bool destinoMesa = false;

    // "Mesa 5" or "Conta de cliente 12", of the origin.
    QString mesaContaClienteOrigemDisplay() const {
        return (origemMesa ? QStringLiteral("Mesa ") : QStringLiteral("Conta de cliente ")) + identificadorOrigem;
    }
    // The same of the destination.
    QString mesaContaClienteDestinoDisplay() const {
        return (destinoMesa ? QStringLiteral("Mesa ") : QStringLiteral("Conta de cliente ")) + identificadorDestino;
    }
};
