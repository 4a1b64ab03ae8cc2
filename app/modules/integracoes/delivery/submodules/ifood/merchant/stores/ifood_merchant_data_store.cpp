/*
 * Holds one merchant's data for a screen and refreshes it on a worker, while the factory makes the
 * first, blocking read. In reload, the worker fills slots of its own, and the members change only
 * after the wait, in one action that also ends the reloading state.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/stores/ifood_merchant_data_store.h"

#include <QPointer>

#include "app/shared/components/dialogs/off_ui_thread.h"

IFoodMerchantDataStore::IFoodMerchantDataStore(std::shared_ptr<IMerchantIFoodService> service, IFoodMerchantData dados)
    : service_(std::move(service)), dados_(std::move(dados)) {}

bool IFoodMerchantDataStore::disponivel() const {
    return !dados_.status.isEmpty() && dados_.status.first().available.value_or(false);
}

QCoro::Task<> IFoodMerchantDataStore::reload() {
    // The store can be destroyed while the coroutine waits; this pointer then turns null. Members
    // must not be touched after the wait before it has been checked.
    QPointer<IFoodMerchantDataStore> self(this);
    set(recarregando_, true);
    const QString id = dados_.merchant.id.value_or(QString());
    // The worker's reads land in shared slots, so a store gone meanwhile is never written.
    auto details = std::make_shared<std::optional<MerchantIFoodDetail>>();
    auto status = std::make_shared<std::optional<QList<MerchantIFoodStatus>>>();
    // The service and the id are captured as copies, so the worker needs nothing of the store. If
    // the status read fails after the details were read, the details slot is filled and the status
    // slot stays empty.
    std::function<void()> leitura = [service = service_, id, details, status] {
        *details = service->getDetails(id);
        *status = service->listStatus(id);
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(leitura));
    if (!self) co_return;
    action([&] {
        if (*details) dados_.details = **details;
        if (*status) dados_.status = **status;
        recarregando_ = false;
        notify();
    });
    // Thrown last, so that whatever was read is already shown and the reloading flag is off.
    if (falha) std::rethrow_exception(falha);
}

std::optional<IFoodMerchantData> IFoodMerchantDataStoreFactory::get(const IMerchantIFoodService& service,
                                                                    const QString& merchantId) {
    for (const MerchantIFood& merchant : service.listMerchants()) {
        // The id is optional: a merchant without one equals no text and is skipped. Details and
        // status are requested only after a match, so an unknown id costs just the list request.
        if (merchant.id != merchantId) continue;
        return IFoodMerchantData{merchant, service.getDetails(merchantId), service.listStatus(merchantId)};
    }
    return std::nullopt;
}
