#include "app/modules/estoque/submodules/balanco_estoque/utils/autorizacao_finalizacao_balanco.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/utils/permissoes_operador_utils.h"
#include "app/shared/exceptions/operador_permissao_exception.h"

QCoro::Task<bool> autorizarFinalizacaoBalanco(AppController& app, QWidget* contexto) {
    try {
        PermissoesOperadorUtils::verificaOperadorPodeFinalizarBalancoEstoque(app);
        co_return true;
    } catch (const OperadorNaoPodeFinalizarBalancoEstoque&) {
    }
    const SolicitacaoPermissaoAdmin solicitacao{
        .context = contexto,
        .mensagem = OperadorNaoPodeFinalizarBalancoEstoque().message(),
        .textoPermissao = QStringLiteral("Permissão concedida para finalizar o balanço de estoque."),
        .tipo = EnumTipoAutenticacao::alterarProduto};
    const std::optional<OperadorDto> autorizado = co_await SolicitarPermissaoAdminDialog::show(solicitacao);
    co_return autorizado.has_value();
}
