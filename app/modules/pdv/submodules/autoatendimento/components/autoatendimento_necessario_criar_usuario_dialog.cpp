/*
 * Asks for a user to be registered and reports whether an operator is logged in afterwards. show
 * fills in an Aviso and awaits the shared warning dialog; the lambda it hands over opens the
 * registration route when the button is pressed, then reads the controller again to form the
 * answer.
 */
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_necessario_criar_usuario_dialog.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_aviso_dialog.h"
#include "app/shared/router/modular.h"

QCoro::Task<std::optional<bool>> AutoatendimentoNecessarioCriarUsuarioDialog::show(QWidget* context, AppController& app) {
    QPointer<AppController> aplicacao(&app);
    AutoatendimentoAvisoDialog::Aviso aviso;
    aviso.key = QStringLiteral("AutoatendimentoNecessarioCriarUsuarioDialog");
    aviso.texto = QStringLiteral("Para utilizar o Autoatendimento é necessário cadastrar um usuário.");
    aviso.acao = QStringLiteral("CADASTRAR");
    aviso.aoConfirmar = [aplicacao]() -> QCoro::Task<QVariant> {
        // Worked out at the press, not when the dialog opens; a destroyed controller counts as
        // nobody logged in.
        const bool ninguem = !aplicacao || !aplicacao->operador();
        const RouteResult cadastro = Modular::instance().pushNamed(
            QStringLiteral("/operador/adicionar"), {{QStringLiteral("pode_salvar_somente_administrador"), ninguem}});
        co_await cadastro;
        co_return QVariant(aplicacao && aplicacao->operador().has_value());
    };
    QCoro::Task<std::optional<QVariant>> dialogo = AutoatendimentoAvisoDialog::show(context, std::move(aviso));
    const std::optional<QVariant> resposta = co_await std::move(dialogo);
    // Cancelling stays apart from false, which means the registration page closed with no operator
    // logged in.
    if (!resposta) co_return std::nullopt;
    co_return resposta->toBool();
}
