/*
 * Turns an order's raw fields into the text the report's rows show.
 */
#include "app/modules/relatorios/submodules/deliveries_finalizados/dtos/deliveries_finalizados_dto.h"

#include <QStringList>

#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"

QString DeliveriesFinalizadosDto::codigoVendaDisplay() const {
    return VendaSimpleDto::codigoVendaDisplay(codigoDispositivo, codigoVenda);
}

QString DeliveriesFinalizadosDto::enderecoCompleto() const {
    // With only the street "Rua A" the result is "Rua A,,": the commas stay, which is why the page
    // asks temEndereco() first.
    return QStringList{logradouroCliente, bairroCliente, numeroCliente}.join(QLatin1Char(','));
}

bool DeliveriesFinalizadosDto::temEndereco() const {
    return !logradouroCliente.trimmed().isEmpty() || !bairroCliente.trimmed().isEmpty() || !numeroCliente.trimmed().isEmpty();
}
