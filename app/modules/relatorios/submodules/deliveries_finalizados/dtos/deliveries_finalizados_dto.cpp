#include "app/modules/relatorios/submodules/deliveries_finalizados/dtos/deliveries_finalizados_dto.h"

#include <QStringList>

QString DeliveriesFinalizadosDto::codigoVendaDisplay() const {
    return QStringLiteral("%1.%2").arg(codigoDispositivo, 3, 10, QLatin1Char('0')).arg(codigoVenda);
}

QString DeliveriesFinalizadosDto::enderecoCompleto() const {
    return QStringList{logradouroCliente, bairroCliente, numeroCliente}.join(QLatin1Char(','));
}

bool DeliveriesFinalizadosDto::temEndereco() const {
    return !logradouroCliente.trimmed().isEmpty() || !bairroCliente.trimmed().isEmpty() || !numeroCliente.trimmed().isEmpty();
}
