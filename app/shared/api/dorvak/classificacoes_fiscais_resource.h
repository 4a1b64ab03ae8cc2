#pragma once

#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"
#include "app/shared/api/dorvak/dorvak_api.h"

// The tax-data service's fiscal classifications, through its signed client. A company not yet
// linked asks for demonstrations, signed with a timestamp only since it has no token.
class ClassificacoesFiscaisResource {
public:
    explicit ClassificacoesFiscaisResource(DorvakApi& api) : api_(api) {}

    // POST "/ClassificacoesFiscais/Produto".
    ClassificacaoFiscalProdutoResponseContract produto(const ProdutoDorvakContract& produto) const;
    // POST "/ClassificacoesFiscais/Produto/Demonstracao".
    ClassificacaoFiscalProdutoResponseContract produtoDemonstracao(const ClassificacaoFiscalProdutoDemonstracaoContract& contrato) const;
    // POST "/ClassificacoesFiscais/NotaEntrada".
    ClassificacaoFiscalResponseContract notaEntrada(const ClassificacaoFiscalNotaEntradaContract& contrato) const;
    // POST "/ClassificacoesFiscais/NotaEntrada/Demonstracao".
    ClassificacaoFiscalResponseContract notaEntradaDemonstracao(const ClassificacaoFiscalNotaEntradaDemonstracaoContract& contrato) const;

private:
    // "sso" and "sig" of {"timestamp"} alone.
    HttpHeaders assinaturaDemonstracao() const;

    DorvakApi& api_;
};
