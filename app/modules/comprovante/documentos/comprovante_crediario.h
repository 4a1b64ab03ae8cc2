#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The booklet of the instalments a customer owes for a sale on account: one line per
// instalment on wide printers, three on narrow ones, their count and total.
class ComprovanteCrediario : public ComprovanteDocumento {
public:
    ComprovanteCrediario(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                         VendaDto venda, QList<ContaPagarReceberDto> parcelas);
    void build() override;

private:
    VendaDto venda_;
    QList<ContaPagarReceberDto> parcelas_;
};
