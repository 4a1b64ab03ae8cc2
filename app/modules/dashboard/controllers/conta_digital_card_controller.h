#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_inscricao_dto.h"
#include "app/modules/dashboard/controllers/dashboard_card_item_controller.h"
#include "app/shared/services/saved_record_stream.h"

class IContaDigitalConfigService;
class IVendaSincService;
class VendaDto;

// The digital account's balance card: what is available and what is still to come. Read again
// when the cloud brings an online-catalogue sale paid through an integrated transaction.
class ContaDigitalCardController : public DashboardCardItemController {
    Q_OBJECT
public:
    // Without `vendaSinc` nothing from the cloud refreshes it.
    ContaDigitalCardController(std::shared_ptr<IContaDigitalConfigService> service, std::shared_ptr<IVendaSincService> vendaSinc,
                               QObject* parent = nullptr);

    // None while it is read, and while the account is off or not set up (the card shows zeros).
    const std::optional<ContaDigitalSaldoDto>& saldo() const { return saldo_; }

    // Whether a sale from the cloud can have moved the balance.
    static bool mudaSaldo(const VendaDto& venda);

protected:
    QCoro::Task<> execute() override;

private:
    std::shared_ptr<IContaDigitalConfigService> service_;
    std::shared_ptr<IVendaSincService> vendaSinc_;
    SavedRecordStream<VendaDto>::Subscription vendasSalvas_;
    std::optional<ContaDigitalSaldoDto> saldo_;
};
