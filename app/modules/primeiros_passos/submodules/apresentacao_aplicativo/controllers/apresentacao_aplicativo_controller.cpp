/*
 * Turns each choice of the welcome page into one push of an absolute route, leaving any routing
 * failure to the caller.
 */
#include "app/modules/primeiros_passos/submodules/apresentacao_aplicativo/controllers/apresentacao_aplicativo_controller.h"

#include "app/shared/router/modular.h"

void ApresentacaoAplicativoController::contaExistente() {
    Modular::instance().pushNamed(QStringLiteral("/primeiro_cadastro/conta_existente"));
}

void ApresentacaoAplicativoController::restaurarBackup() {
    Modular::instance().pushNamed(QStringLiteral("/restaurar_backup/"));
}
