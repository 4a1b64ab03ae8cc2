#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/catalog_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"
#include "pkg_utils/exceptions/app_exception.h"

QList<CatalogIFood> CatalogIFoodService::listCatalogs(const std::optional<QString>& merchantId) const {
    const QString merchant = merchantId ? *merchantId : getConfig().merchantId;
    if (merchant.trimmed().isEmpty()) throw AppException(QStringLiteral("É necessário identificar a loja primeiro."));
    ApiIFoodRequestOptions options;
    options.pathVariables = {{QStringLiteral(":merchantId"), merchant}};
    const nlohmann::ordered_json answer =
        api().execute(ApiIFoodMethod::get, QStringLiteral("/catalog/v2.0/merchants/:merchantId/catalogs"), options);
    if (!answer.is_array()) IFoodJson::campos.tipoInvalido("catalogs");
    QList<CatalogIFood> catalogos;
    for (const nlohmann::ordered_json& element : answer)
        catalogos << CatalogIFood::fromJson(IFoodJson::campos.objeto(element, "catalogs"));
    return catalogos;
}
