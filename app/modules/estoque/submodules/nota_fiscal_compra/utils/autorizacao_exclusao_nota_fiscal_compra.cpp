/*
 * Puts the deletion of a purchase invoice to the stock-change authorisation and returns its
 * answer, adding only the refusal message and a permission text that carries the invoice's number
 * and supplier.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/autorizacao_exclusao_nota_fiscal_compra.h"

#include "app/modules/administrativo/operadores/submodules/permissoes/utils/autorizacao_alteracao_estoque.h"

namespace AutorizacaoExclusaoNotaFiscalCompra {

// This is no coroutine: notaFiscal is read during the call itself, before the task is returned.
QCoro::Task<bool> autorizar(QWidget* context, AppController& app, const NotaFiscalCompraDto& notaFiscal) {
    const QString textoPermissao = QStringLiteral("Permissão concedida para excluir a nota fiscal de compra %1 de %2.")
                                       .arg(notaFiscal.numero)
                                       .arg(notaFiscal.nomeFornecedor);
    return AutorizacaoAlteracaoEstoque::autorizar(
        context, app, QStringLiteral("Usuário sem permissão para excluir a nota fiscal de compra."), textoPermissao);
}

}  // namespace AutorizacaoExclusaoNotaFiscalCompra
