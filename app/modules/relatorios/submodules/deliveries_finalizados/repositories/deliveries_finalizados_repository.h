#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "app/modules/relatorios/submodules/deliveries_finalizados/dtos/deliveries_finalizados_dto.h"

// The finished-deliveries report's read: the live delivery sales that were finished, created
// within the period (each end only when given), of one customer and one driver when given,
// oldest finishing first.
class DeliveriesFinalizadosRepository {
public:
    struct Filtro {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        QString idCliente;
        QString idEntregador;
    };

    QList<DeliveriesFinalizadosDto> getVendasDeliveryFinalizadas(const Filtro& filtro) const;
};
