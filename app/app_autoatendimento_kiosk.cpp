/*
 * Forwards the kiosk lock to the application controller, so no second copy of the flag can drift
 * from it, and reduces the administrator dialog's answer to a yes or no.
 */
#include "app/app_autoatendimento_kiosk.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"

AppAutoatendimentoKiosk::AppAutoatendimentoKiosk(AppController& app) : app_(app) {}

bool AppAutoatendimentoKiosk::autoatendimentoAtivo() const { return app_.autoatendimentoAtivo(); }

void AppAutoatendimentoKiosk::setAutoatendimentoAtivo(bool ativo) { app_.setAutoatendimentoAtivo(ativo); }

QCoro::Task<bool> AppAutoatendimentoKiosk::autorizarAberturaConfiguracao(QWidget* context) {
    const SolicitacaoPermissaoAdmin solicitacao{
        .context = context,
        .mensagem = QStringLiteral("Necessário permissão para abrir configuração."),
        .textoPermissao = QStringLiteral("Permissão concedida para abrir configuração no Autoatendimento."),
        .tipo = EnumTipoAutenticacao::abrirConfigNoAutoatendimento,
    };
    // Suspends until the request is answered; an empty optional is a refusal, and the operator who
    // authorised is not passed on.
    const std::optional<OperadorDto> autorizador = co_await SolicitarPermissaoAdminDialog::show(solicitacao);
    co_return autorizador.has_value();
}
