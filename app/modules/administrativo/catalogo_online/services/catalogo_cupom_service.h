#pragma once

#include <memory>

#include "app/modules/administrativo/catalogo_online/enums/enum_status_cupom.h"
#include "app/modules/administrativo/catalogo_online/repositories/catalogo_cupom_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/services/i_config_catalogo_cupom_sinc_service.h"

class ICatalogoOnlineApi;

// The online catalogue's discount coupons: kept in step with the centralised base while it is
// active (a code already in use there fails the save before anything is written here), their
// use counter moved by the catalogue's orders, and their status.
class CatalogoCupomService
    : public WriteThroughService<CatalogoCupomDto, CatalogoCupomRepositoryLocal, BaseService, IConfigCatalogoCupomSincService> {
public:
    // Without `api` (tools, tests of other parts) the platform's count is never cleared.
    CatalogoCupomService(std::shared_ptr<CatalogoCupomRepositoryLocal> repository,
                         std::shared_ptr<IConfigCatalogoCupomSincService> sinc = nullptr,
                         std::shared_ptr<ICatalogoOnlineApi> api = nullptr)
        : WriteThroughService(std::move(repository), std::move(sinc)), api_(std::move(api)) {}

    // One use more (an order that used the coupon) or one back (its cancellation), for a coupon
    // whose overall limit is on; then, while the centralised base is active, the count now stored
    // goes to it (a failure there is only logged). No coupon id changes nothing.
    void incrementarOuDecrementarQtdVezesUtilizado(const std::optional<QString>& idCupom, bool incrementar);

    // Expired (validity on and its end passed), then used up (the overall limit reached), else
    // active. The start of validity and the per-customer limit play no part.
    static EnumStatusCupom obterStatus(const CatalogoCupomDto& cupom);

    // The live coupons that limit their uses per customer.
    QList<CatalogoCupomDto> getCuponsComLimiteUsoCliente() const;

    // A stored coupon as its screen saves it: every field as given but the use count, which is
    // the one its row holds as the local write happens (0 when `zerarUso`), so a use the
    // catalogue's orders count meanwhile, even while the centralised base answers, survives,
    // here and in the base.
    CatalogoCupomDto salvarCupomGuardado(CatalogoCupomDto cupom, bool zerarUso);

    // Asks the catalogue platform to clear the count of uses of the coupon with that code.
    void limparQuantidadeVezesUtilizado(const QString& codigoCupom) const;

private:
    std::shared_ptr<ICatalogoOnlineApi> api_;
};
