#pragma once

// Called just before a restricted operation: each reloads the permissions record and returns
// when the operator may go on, or throws the operation's permission exception, on which the
// caller asks for a supervisor's authorisation. They use the application's AppController.
namespace PermissoesOperadorUtils {

void verificaOperadorPodeCancelar();
// `itemNaoSalvo`: the item has no creation time yet.
void verificaOperadorPodeCancelarItem(bool itemNaoSalvo);
void verificaOperadorPodeCadastrarItemComplemento();
void verificaOperadorPodeTransferirItensNoAtendimento();
void verificaOperadorPodeVisualizarTotaisCaixa();

}  // namespace PermissoesOperadorUtils
