#include "app/shared/utils/autoatendimento_utils.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"

namespace AutoatendimentoUtils {

QCoro::Task<> wrapperSairAutoatendimento(std::function<QCoro::Task<>()> action, QWidget* context) {
    AppController& app = AppController::instance();
    if (!app.autoatendimentoAtivo()) {
        co_await action();
        co_return;
    }
    const SolicitacaoPermissaoAdmin solicitacao{
        .context = context,
        .mensagem = QStringLiteral("Necessário permissão para abrir configuração."),
        .textoPermissao =
            QStringLiteral("Permissão concedida para abrir configuração no Autoatendimento."),
        .tipo = EnumTipoAutenticacao::abrirConfigNoAutoatendimento,
    };
    const std::optional<OperadorDto> autorizador = co_await SolicitarPermissaoAdminDialog::show(solicitacao);
    if (!autorizador) co_return;

    struct RelockKiosk {
        AppController& app;
        ~RelockKiosk() { app.setAutoatendimentoAtivo(true); }
    } relock{app};
    app.setAutoatendimentoAtivo(false);
    co_await action();
}

}  // namespace AutoatendimentoUtils
