#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The attendance number in large print, for the customer to wait with; no company header.
class ComprovanteNumeroAtendimento : public ComprovanteDocumento {
public:
    ComprovanteNumeroAtendimento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                                 VendaDto venda);
    void build() override;

private:
    VendaDto venda_;
};
