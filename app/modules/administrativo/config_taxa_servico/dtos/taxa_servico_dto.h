#pragma once

#include <QMetaType>
#include <QString>

#include "app/modules/pdv/submodules/venda/submodules/taxa/enums/enum_tipo_taxa_servico.h"
#include "app/shared/dtos/i_base_dto.h"

// A service fee as configured in the service-fee settings (table taxa_servico): what a sale
// copies when the fee is added to it.
class TaxaServicoDto : public IBaseDto {
public:
    QString nome;
    // A percentage of the items (10 is 10 %) or an amount in reais.
    double valor = 0;
    EnumTipoTaxaServico tipo = EnumTipoTaxaServico::percentual;
    // Taking it off a service asks an administrator.
    bool obrigatoria = false;
    // A tip: the fiscal document names it with its own CFOP and CSOSN.
    bool gorjeta = false;
};

Q_DECLARE_METATYPE(TaxaServicoDto)
