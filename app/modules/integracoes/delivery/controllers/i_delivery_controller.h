#pragma once

#include <QMap>
#include <QSet>

#include "app/modules/integracoes/delivery/enums/enum_delivery_filter_status.h"

// What the delivery order list's status filter reads and changes of the delivery controller.
class IDeliveryController {
public:
    virtual ~IDeliveryController() = default;

    // The statuses the order list is filtered by; empty: no filter.
    virtual QSet<EnumDeliveryFilterStatus> filtrosStatusSelecionados() const = 0;
    // How many orders of the list are in each status; missing statuses have none.
    virtual QMap<EnumDeliveryFilterStatus, int> qtdByStatus() const = 0;
    // Replaces the selection with `filtros`.
    virtual void setFiltrosStatus(const QSet<EnumDeliveryFilterStatus>& filtros) = 0;
};
