#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"

// The delivery fees' exchange with the centralised base (endpoint "taxasdelivery").
class ITaxaDeliverySincService : public IRecordSincService<TaxaDeliveryDto> {};
