/*
 * Runs the mask toggle as a coroutine: it flips at once when the check passes, and otherwise waits
 * for the authorisation dialog and flips after it.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/utils/visualizacao_totais_caixa.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/utils/permissoes_operador_utils.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/exceptions/operador_permissao_exception.h"

QCoro::Task<> VisualizacaoTotaisCaixa::validaPermissaoUsuarioVerTotais(QWidget* context, AppController* app,
                                                                        bool oculto, QString textoPermissao,
                                                                        std::function<void()> alternar) {
    // The screen can be destroyed while the dialog is awaited; the QPointer then turns null, which
    // a raw pointer wouldn't show.
    QPointer<QWidget> tela(context);
    bool pedirAutorizacao = false;
    try {
        if (oculto && app) PermissoesOperadorUtils::verificaOperadorPodeVisualizarTotaisCaixa(*app);
        alternar();
    } catch (const OperadorNaoPodeVisualizarTotais&) {
        // The refusal is only noted here, because C++ doesn't allow co_await inside a catch
        // handler.
        pedirAutorizacao = true;
    } catch (const std::exception& e) {
        // This also catches what alternar itself throws, since it runs inside the try.
        ErrorDialog::show(context, e);
    }
    if (!pedirAutorizacao) co_return;
    // Named before it is awaited: GCC 12 destroys the members of a braced temporary written
    // inside the awaited call twice.
    const SolicitacaoPermissaoAdmin solicitacao{
        .context = context,
        .mensagem = QStringLiteral("Usuário sem permissão para visualizar totais."),
        .textoPermissao = textoPermissao,
        .tipo = EnumTipoAutenticacao::visualizarTotais};
    const std::optional<OperadorDto> autorizado = co_await SolicitarPermissaoAdminDialog::show(solicitacao);
    // Without an operator, or with the screen gone, the mask stays as it was.
    if (autorizado && tela) alternar();
}
