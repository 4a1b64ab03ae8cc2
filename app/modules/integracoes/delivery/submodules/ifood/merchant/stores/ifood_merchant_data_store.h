#pragma once

#include <QCoroTask>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/merchant/services/merchant_ifood_service.h"
#include "app/shared/stores/observable_store.h"

// What the marketplace says of the shop's merchant: who it is, its details and its status
// entries, in the marketplace's order.
struct IFoodMerchantData {
    MerchantIFood merchant;
    std::optional<MerchantIFoodDetail> details;
    QList<MerchantIFoodStatus> status;
};

// The merchant as a screen shows it, reloaded only by the operator's refresh. Lives on the
// user-interface thread.
class IFoodMerchantDataStore : public ObservableStore {
    Q_OBJECT
public:
    IFoodMerchantDataStore(std::shared_ptr<IMerchantIFoodService> service, IFoodMerchantData dados);

    const MerchantIFood& merchant() const { return dados_.merchant; }
    const std::optional<MerchantIFoodDetail>& details() const { return dados_.details; }
    const QList<MerchantIFoodStatus>& status() const { return dados_.status; }
    bool recarregando() const { return recarregando_; }

    // The first status entry says whether the shop takes orders; missing counts as closed.
    bool disponivel() const;

    // Reads details and then status again on a worker. A failure is thrown on once the
    // reloading state has ended; what was not read yet keeps its former value.
    QCoro::Task<> reload();

private:
    std::shared_ptr<IMerchantIFoodService> service_;
    IFoodMerchantData dados_;
    bool recarregando_ = false;
};

namespace IFoodMerchantDataStoreFactory {
// Blocking: the account's merchant of that id with its details and status, none when the
// account has no such merchant. The marketplace's failures are thrown on.
std::optional<IFoodMerchantData> get(const IMerchantIFoodService& service, const QString& merchantId);
}  // namespace IFoodMerchantDataStoreFactory
