#include "app/shared/utils/autoatendimento_utils.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"

namespace AutoatendimentoUtils {

void wrapperSairAutoatendimento(const std::function<void()>& action, QWidget* context) {
    AppController& app = AppController::instance();
    if (!app.autoatendimentoAtivo()) {
        action();
        return;
    }
    const std::optional<OperadorDto> autorizador = SolicitarPermissaoAdminDialog::show({
        .context = context,
        .mensagem = QStringLiteral("Necessário permissão para abrir configuração."),
        .textoPermissao =
            QStringLiteral("Permissão concedida para abrir configuração no Autoatendimento."),
        .tipo = EnumTipoAutenticacao::abrirConfigNoAutoatendimento,
    });
    if (!autorizador) return;

    struct RelockKiosk {
        AppController& app;
        ~RelockKiosk() { app.setAutoatendimentoAtivo(true); }
    } relock{app};
    app.setAutoatendimentoAtivo(false);
    action();
}

}  // namespace AutoatendimentoUtils
