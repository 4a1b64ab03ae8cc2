#include "app/modules/dashboard/controllers/total_vendas_hoje_card_controller.h"

#include "app/modules/dashboard/services/i_dashboard_service.h"

TotalVendasHojeCardController::TotalVendasHojeCardController(const std::shared_ptr<IDashboardService>& service,
                                                             std::shared_ptr<IVendaSincService> vendaSinc, QObject* parent)
    : DashboardContagemCardController(
          [service] {
              const IDashboardService::TotalVendasHoje total = service->getTotalVendasHoje();
              return Contagem{total.quantidade, total.valorTotal};
          },
          std::move(vendaSinc), parent) {}
