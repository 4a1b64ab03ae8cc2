/*
 * Settles a stock or price change in two steps: first from the logged-in operator and the
 * permissions, then, if those restrict it, by waiting for the authorisation dialog.
 */
#include "app/modules/administrativo/operadores/submodules/permissoes/utils/autorizacao_alteracao_estoque.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"

namespace AutorizacaoAlteracaoEstoque {

QCoro::Task<bool> autorizar(QWidget* context, AppController& app, QString mensagem, QString textoPermissao,
                           QString detalhes) {
    // The administrator question comes first because the flag is answered for administrators too.
    // It is also true with nobody logged in, and then the permissions are not read.
    if (app.operadorAdmin() || !app.validarAlteracaoEstoquePrecoVendaProduto()) co_return true;
    // Named before it is awaited: GCC 12 destroys the members of a braced temporary written
    // inside the awaited call twice.
    const SolicitacaoPermissaoAdmin solicitacao{.context = context,
                                                .mensagem = std::move(mensagem),
                                                .textoPermissao = std::move(textoPermissao),
                                                .tipo = EnumTipoAutenticacao::alterarProduto,
                                                .detalhes = std::move(detalhes)};
    const std::optional<OperadorDto> autorizado = co_await SolicitarPermissaoAdminDialog::show(solicitacao);
    // Who authorised is not passed on; an empty answer means refusal.
    co_return autorizado.has_value();
}

}  // namespace AutorizacaoAlteracaoEstoque
