/*
 * Fetches the merchants, one merchant's details and its status entries with GET requests, and
 * turns the answers into records. The path comes with a placeholder that doMerchant fills; the
 * answer's outer shape is checked before the records read their own fields.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/services/merchant_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

namespace merchant_ifood_service {

template <typename T>
QList<T> listaDe(const nlohmann::ordered_json& answer) {
    // The check comes first because a JSON object can be iterated too: its values would be taken
    // for merchants. The label says "merchants" for status lists as well.
    if (!answer.is_array()) IFoodJson::campos.tipoInvalido("merchants");
    QList<T> items;
    for (const nlohmann::ordered_json& element : answer) items.append(T::fromJson(IFoodJson::campos.objeto(element, "merchants")));
    return items;
}

ApiIFoodRequestOptions doMerchant(const QString& merchantId) {
    ApiIFoodRequestOptions options;
    // The key carries the colon, just as the placeholder stands in the paths below. A null id is
    // replaced by an empty text.
    options.pathVariables = {{QStringLiteral(":merchantId"), merchantId.isNull() ? QStringLiteral("") : merchantId}};
    return options;
}

}  // namespace merchant_ifood_service

QList<MerchantIFood> MerchantIFoodService::listMerchants() const {
    return merchant_ifood_service::listaDe<MerchantIFood>(
        api().execute(ApiIFoodMethod::get, QStringLiteral("/merchant/v1.0/merchants")));
}

MerchantIFoodDetail MerchantIFoodService::getDetails(const QString& merchantId) const {
    return MerchantIFoodDetail::fromJson(IFoodJson::campos.objeto(
        api().execute(ApiIFoodMethod::get, QStringLiteral("/merchant/v1.0/merchants/:merchantId"),
                      merchant_ifood_service::doMerchant(merchantId)),
        "merchant"));
}

QList<MerchantIFoodStatus> MerchantIFoodService::listStatus(const QString& merchantId) const {
    return merchant_ifood_service::listaDe<MerchantIFoodStatus>(
        api().execute(ApiIFoodMethod::get, QStringLiteral("/merchant/v1.0/merchants/:merchantId/status"),
                      merchant_ifood_service::doMerchant(merchantId)));
}
