#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/pdv/submodules/cupom_troca/dtos/cupom_troca_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// One exchange coupon: the sale line it was issued for and its Code 128 barcode.
class ComprovanteCupomTroca : public ComprovanteDocumento {
public:
    ComprovanteCupomTroca(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                          VendaDto venda, CupomTrocaDto cupom);
    // Refuses a coupon whose line is not among the sale's before writing anything.
    void build() override;

private:
    VendaDto venda_;
    CupomTrocaDto cupom_;
};
