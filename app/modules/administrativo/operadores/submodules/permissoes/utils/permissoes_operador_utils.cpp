/*
 * Puts a fresh read of the permissions in front of the application controller's checks. The load
 * has to come first: the check would otherwise judge by the copy from an earlier read.
 */
#include "app/modules/administrativo/operadores/submodules/permissoes/utils/permissoes_operador_utils.h"

#include "app/app_controller.h"

namespace PermissoesOperadorUtils {

void verificaOperadorPodeCancelar(AppController& app) {
    app.loadPermissoes();
    app.verificaOperadorPodeCancelar();
}

void verificaOperadorPodeCancelarItem(AppController& app, bool itemNaoSalvo) {
    app.loadPermissoes();
    // For an operator who is not exempt, `itemNaoSalvo` matters only while validarCancelamentos is
    // on: a saved item is then refused, an unsaved one only if validarCancelamentoItensNaoSalvos
    // is on too.
    app.verificaOperadorPodeCancelarItem(itemNaoSalvo);
}

void verificaOperadorPodeCadastrarItemComplemento(AppController& app) {
    app.loadPermissoes();
    app.verificaOperadorPodeCadastrarItemComplemento();
}

void verificaOperadorPodeTransferirItensNoAtendimento(AppController& app) {
    app.loadPermissoes();
    app.verificaOperadorPodeTransferirItensNoAtendimento();
}

void verificaOperadorPodeVisualizarTotaisCaixa(AppController& app) {
    app.loadPermissoes();
    app.verificaOperadorPodeVisualizarTotais();
}

}  // namespace PermissoesOperadorUtils
