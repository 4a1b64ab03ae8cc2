#pragma once

#include <optional>

#include "app/modules/conta_pagar_receber/enums/enum_tipo_juros.h"
#include "app/shared/dtos/i_base_dto.h"

// The store-wide rules for instalments on the customer's account paid late: the single row of
// `financeiro_config`.
class FinanceiroConfigDto : public IBaseDto {
public:
    // None when the stored value names no kind of interest.
    std::optional<EnumTipoJuros> tipoJuros;
    double jurosPercentual = 0;
    double multaPercentual = 0;
    // Grace days.
    int carencia = 0;
};
