/*
 * Declares a block that holds the receipt and the company record by reference, so both must
 * outlive it; build returns that same receipt, letting calls be chained.
 */
#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// The non-fiscal company header made from the company's record.
class ComprovanteCabecalhoBloco {
public:
    ComprovanteCabecalhoBloco(IComprovante& comprovante, const DadosEmpresaDto& dadosEmpresa, bool logoHabilitada,
                              bool aguardeEmissao = false);

    IComprovante& build();

private:
    IComprovante& comprovante_;
    const DadosEmpresaDto& dadosEmpresa_;
    bool logoHabilitada_;
    bool aguardeEmissao_;
};
