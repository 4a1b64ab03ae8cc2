#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The voucher of a sale's live PIX payments, or of their cancellation; the total when there
// is more than one.
class ComprovantePix : public ComprovanteDocumento {
public:
    ComprovantePix(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada, VendaDto venda,
                   QList<VendaFormaPagamentoDto> pagamentos);
    void build() override;

private:
    VendaDto venda_;
    QList<VendaFormaPagamentoDto> pagamentos_;
};
