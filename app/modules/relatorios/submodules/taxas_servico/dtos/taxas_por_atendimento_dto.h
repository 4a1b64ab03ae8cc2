#pragma once

#include <QString>

#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/dtos/venda_taxa_servico_dto.h"

// One service fee charged on a finished table or tab sale.
struct TaxasPorAtendimentoDto {
    VendaTaxaServicoDto vendaTaxaServico;
    VendaAtendimentoDto vendaAtendimento;
    // The device's code padded to three digits, ".", the sale's code: 001.245.
    QString numeroVenda;

    // "Mesa: 12", "Comanda: 7", or the identifier alone when the service names neither.
    QString identificadorAtendimento() const;
};
