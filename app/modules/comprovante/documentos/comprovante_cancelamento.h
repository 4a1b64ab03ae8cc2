#pragma once

#include <optional>

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The voucher of a cancelled sale: its code, its fiscal document's number and series when it
// had one, and the total cancelled.
class ComprovanteCancelamento : public ComprovanteDocumento {
public:
    ComprovanteCancelamento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                            VendaDto venda, std::optional<NotaFiscalDto> notaFiscal);
    void build() override;

private:
    VendaDto venda_;
    std::optional<NotaFiscalDto> notaFiscal_;
};
