#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"
#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_pis_cofins_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// The default outgoing tax rules (the single live row of config_fiscal). Percentages are on
// the 0-100 scale.
class ConfiguracaoFiscalDto : public IBaseDto {
public:
    std::optional<SituacaoTributariaIcmsDto> sitTribIcms;
    std::optional<double> pRedBcEfetIcms;
    std::optional<double> pAliqEfetIcms;
    std::optional<SituacaoTributariaPisCofinsDto> sitTribPisCofins;
    QString cClassTrib;
    std::optional<double> pIbsUf;
    std::optional<double> pRedAliqIbsUf;
    std::optional<double> pCbs;
    std::optional<double> pRedAliqCbs;
};
