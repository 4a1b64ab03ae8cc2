#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The receipt of customer-account instalments paid in a sale: each instalment with its value
// due, interest, fine and value paid, the total, the payments received and the change.
class ComprovanteRecebimento : public ComprovanteDocumento {
public:
    ComprovanteRecebimento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                           VendaDto venda);
    void build() override;

private:
    VendaDto venda_;
};
