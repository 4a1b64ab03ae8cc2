#include "app/shared/utils/permissoes_operador_utils.h"

#include "app/app_controller.h"

namespace PermissoesOperadorUtils {

void verificaOperadorPodeCancelar() {
    AppController& app = AppController::instance();
    app.loadPermissoes();
    app.verificaOperadorPodeCancelar();
}

void verificaOperadorPodeCancelarItem(bool itemNaoSalvo) {
    AppController& app = AppController::instance();
    app.loadPermissoes();
    app.verificaOperadorPodeCancelarItem(itemNaoSalvo);
}

void verificaOperadorPodeCadastrarItemComplemento() {
    AppController& app = AppController::instance();
    app.loadPermissoes();
    app.verificaOperadorPodeCadastrarItemComplemento();
}

void verificaOperadorPodeTransferirItensNoAtendimento() {
    AppController& app = AppController::instance();
    app.loadPermissoes();
    app.verificaOperadorPodeTransferirItensNoAtendimento();
}

void verificaOperadorPodeVisualizarTotaisCaixa() {
    AppController& app = AppController::instance();
    app.loadPermissoes();
    app.verificaOperadorPodeVisualizarTotais();
}

}  // namespace PermissoesOperadorUtils
