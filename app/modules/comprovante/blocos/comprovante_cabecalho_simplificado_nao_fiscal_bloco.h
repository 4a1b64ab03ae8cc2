#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// The short company header of tickets and vouchers: the logo with the company's name beside
// it, or the name alone (the legal name of a legal entity, else the trade name).
class ComprovanteCabecalhoSimplificadoNaoFiscalBloco {
public:
    ComprovanteCabecalhoSimplificadoNaoFiscalBloco(IComprovante& comprovante, const DadosEmpresaDto& dadosEmpresa,
                                                   bool logoHabilitada);

    IComprovante& build();

private:
    IComprovante& comprovante_;
    const DadosEmpresaDto& dadosEmpresa_;
    bool logoHabilitada_;
};
