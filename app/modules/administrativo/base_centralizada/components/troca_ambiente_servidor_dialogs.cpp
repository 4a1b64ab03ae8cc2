/*
 * Shows the two messages about changing the server environment, both through ConfirmDialog with
 * fixed text: one only informs, the other returns the operator's answer. Neither touches a
 * setting, so acting on the answer is up to the caller.
 */
#include "app/modules/administrativo/base_centralizada/components/troca_ambiente_servidor_dialogs.h"

#include <QIcon>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

QCoro::Task<> AvisoSincronizacaoTrocaAmbienteServidorDialog::show(QWidget* context) {
    co_await ConfirmDialog::ok(
        context,
        QStringLiteral("Para alterar o ambiente do servidor é necessário desabilitar a sincronização de dados entre "
                       "dispositivos (opção localizada na janela Sincronização).\nVocê deverá habilitar novamente a "
                       "sincronização após a alteração."),
        QStringLiteral("Troca de ambiente do servidor"));
}

// `options` lives in the coroutine's frame, so it lasts until the operator answers. The answer is
// passed on unchanged; AmbienteServidorCloudController::save goes ahead only on true and otherwise
// returns without calling the service's update.
QCoro::Task<bool> ConfirmacaoTrocaAmbienteServidorDialog::show(QWidget* context) {
    ConfirmDialogOptions options;
    options.textCancelButton = QStringLiteral("CANCELAR");
    options.textConfirmButton = QStringLiteral("CONFIRMAR");
    options.width = 500;
    options.titleIcon = QIcon(AppIcons::errorOutline(28, AppTheme::error()));
    co_return co_await ConfirmDialog::confirm(
        context, QStringLiteral("Trocar ambiente do servidor"),
        QStringLiteral("Para alterar o ambiente do servidor, é necessário parar todas as operações nos demais "
                       "dispositivos.\n\nApós a troca, cada dispositivo precisará ser configurado individualmente com o "
                       "novo ambiente.\n\nCertifique-se de que todos os dispositivos estejam sincronizados com a nova "
                       "configuração antes de retomar o uso do sistema."),
        options);
}
