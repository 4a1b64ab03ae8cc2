#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/dashboard/controllers/dashboard_card_item_controller.h"
#include "app/shared/services/saved_record_stream.h"

class IVendaSincService;
class VendaDto;

// A card of a count and a sum read together, read again for every sale the cloud brings.
class DashboardContagemCardController : public DashboardCardItemController {
    Q_OBJECT
public:
    struct Contagem {
        int quantidade = 0;
        double valorTotal = 0;
    };
    // `ler` runs off the user-interface thread. Without `vendaSinc` nothing from the cloud
    // refreshes it.
    DashboardContagemCardController(std::function<Contagem()> ler, std::shared_ptr<IVendaSincService> vendaSinc,
                                    QObject* parent = nullptr);

    // None until the first read answers.
    std::optional<double> valorTotal() const { return valorTotal_; }
    std::optional<int> quantidade() const { return quantidade_; }

protected:
    QCoro::Task<> execute() override;

private:
    std::function<Contagem()> ler_;
    std::shared_ptr<IVendaSincService> vendaSinc_;
    SavedRecordStream<VendaDto>::Subscription vendasSalvas_;
    std::optional<double> valorTotal_;
    std::optional<int> quantidade_;
};
