#pragma once

#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/submodules/taxa/enums/enum_tipo_taxa_servico.h"
#include "app/shared/dtos/base_dto_fields.h"

// A service fee as configured in the service-fee settings (table taxa_servico): what a sale
// copies when the fee is added to it.
struct TaxaServicoDto {
    std::optional<BaseDtoFields> base;
    QString nome;
    EnumTipoTaxaServico tipo = EnumTipoTaxaServico::percentual;
    double valor = 0;
    bool obrigatoria = false;
    bool gorjeta = false;
};
