#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/catalogo_cupom_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The catalogue coupons' exchange with the centralised base (end point "ConfigCupomDesconto").
class IConfigCatalogoCupomSincService : public IRecordSincService<CatalogoCupomDto> {
public:
    // Tells the centralised base a coupon's use count after a local change (the count, not a
    // difference). Never fails: a failure is only logged, and nothing is retried.
    virtual void atualizarQuantidadeUtilizadaCloud(const QString& idCupom, int quantidade) = 0;
};
