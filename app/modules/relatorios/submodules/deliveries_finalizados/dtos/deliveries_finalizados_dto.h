#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/entregador/dtos/entregador_config_dto.h"

// One finished delivery order of the report, as its sale row holds it.
struct DeliveriesFinalizadosDto {
    QDateTime dataHoraFinalizada;
    // Empty when the order kept no name.
    QString nomeCliente;
    QString logradouroCliente;
    QString bairroCliente;
    QString numeroCliente;
    // Only when the order has a driver.
    std::optional<EntregadorConfigDto> entregador;
    std::optional<double> deliveryTaxaValor;
    double valorTotalLiquido = 0;
    qint64 codigoVenda = 0;
    qint64 codigoDispositivo = 0;

    // The device's code padded to three digits, ".", the sale's code: 001.57.
    QString codigoVendaDisplay() const;
    // Street, neighbourhood and number joined with "," (no blank), a missing one empty.
    QString enderecoCompleto() const;
    // Whether any of the address's parts has more than blanks.
    bool temEndereco() const;
    QString nomeEntregador() const { return entregador ? entregador->nome : QString(); }
};
