#pragma once

#include "app/modules/dashboard/controllers/dashboard_contagem_card_controller.h"

class IDashboardService;

// The card of what customers owe on their accounts: the open instalments (`quantidade`) and
// their worth now.
class TotalAReceberCardController : public DashboardContagemCardController {
    Q_OBJECT
public:
    TotalAReceberCardController(const std::shared_ptr<IDashboardService>& service, std::shared_ptr<IVendaSincService> vendaSinc,
                                QObject* parent = nullptr);

    std::optional<int> numParcelas() const { return quantidade(); }
};
