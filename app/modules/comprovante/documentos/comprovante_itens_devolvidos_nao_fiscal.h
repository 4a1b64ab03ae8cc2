#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The products handed back in a sale, with the total credited.
class ComprovanteItensDevolvidosNaoFiscal : public ComprovanteDocumento {
public:
    ComprovanteItensDevolvidosNaoFiscal(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                        bool logoHabilitada, VendaDto venda);
    void build() override;

private:
    VendaDto venda_;
};
