#pragma once

#include "app/modules/dashboard/controllers/dashboard_contagem_card_controller.h"

class IDashboardService;

// Today's sales card: their number and net total.
class TotalVendasHojeCardController : public DashboardContagemCardController {
    Q_OBJECT
public:
    TotalVendasHojeCardController(const std::shared_ptr<IDashboardService>& service, std::shared_ptr<IVendaSincService> vendaSinc,
                                  QObject* parent = nullptr);
};
