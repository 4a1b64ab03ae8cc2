#pragma once

#include <optional>

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The sale receipt without fiscal value: the items with their values, the totals, every
// payment (internal kinds as "Outros") with the change, and the fiscal document when one was
// issued for the sale.
class ComprovanteVendaNaoFiscal : public ComprovanteDocumento {
public:
    ComprovanteVendaNaoFiscal(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                              VendaDto venda, std::optional<NotaFiscalDto> notaFiscal);
    void build() override;

    // "NFC-e Nro. 000000123 Série 1".
    static QString linhaNotaFiscal(const NotaFiscalDto& nota);

private:
    VendaDto venda_;
    std::optional<NotaFiscalDto> notaFiscal_;
};
