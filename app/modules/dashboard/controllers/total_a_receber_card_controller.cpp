#include "app/modules/dashboard/controllers/total_a_receber_card_controller.h"

#include "app/modules/dashboard/services/i_dashboard_service.h"

TotalAReceberCardController::TotalAReceberCardController(const std::shared_ptr<IDashboardService>& service,
                                                         std::shared_ptr<IVendaSincService> vendaSinc, QObject* parent)
    : DashboardContagemCardController(
          [service] {
              const IDashboardService::TotalAReceber total = service->getTotalAReceber();
              return Contagem{total.numParcelas, total.valorTotal};
          },
          std::move(vendaSinc), parent) {}
