/*
 * Each call writes its contract as JSON, posts it through the shared client and reads the answer
 * into a card or a summary. Errors pass through unhandled: an error status raises in the client's
 * post, an answer of the wrong shape in fromJson. The two demonstration calls hand over headers of
 * their own, which the client then leaves as they are.
 */
#include "app/shared/api/dorvak/classificacoes_fiscais_resource.h"

// Both headers come from the same text, since "sig" must match the "sso" sent. With "sso" given by
// the caller, a 401 is not retried with a reloaded token.
HttpHeaders ClassificacoesFiscaisResource::assinaturaDemonstracao() const {
    const QString sso = DorvakApi::ssoOf({{"timestamp", api_.agoraMs()}});
    return {{"sso", sso.toLatin1()}, {"sig", DorvakApi::generateSig(sso).toLatin1()}};
}

ClassificacaoFiscalProdutoResponseContract ClassificacoesFiscaisResource::produto(const ProdutoDorvakContract& produto) const {
    return ClassificacaoFiscalProdutoResponseContract::fromJson(api_.post(QStringLiteral("/ClassificacoesFiscais/Produto"), produto.toJson()));
}

ClassificacaoFiscalProdutoResponseContract ClassificacoesFiscaisResource::produtoDemonstracao(
    const ClassificacaoFiscalProdutoDemonstracaoContract& contrato) const {
    return ClassificacaoFiscalProdutoResponseContract::fromJson(
        api_.post(QStringLiteral("/ClassificacoesFiscais/Produto/Demonstracao"), contrato.toJson(), assinaturaDemonstracao()));
}

ClassificacaoFiscalResponseContract ClassificacoesFiscaisResource::notaEntrada(const ClassificacaoFiscalNotaEntradaContract& contrato) const {
    return ClassificacaoFiscalResponseContract::fromJson(api_.post(QStringLiteral("/ClassificacoesFiscais/NotaEntrada"), contrato.toJson()));
}

ClassificacaoFiscalResponseContract ClassificacoesFiscaisResource::notaEntradaDemonstracao(
    const ClassificacaoFiscalNotaEntradaDemonstracaoContract& contrato) const {
    return ClassificacaoFiscalResponseContract::fromJson(
        api_.post(QStringLiteral("/ClassificacoesFiscais/NotaEntrada/Demonstracao"), contrato.toJson(), assinaturaDemonstracao()));
}
