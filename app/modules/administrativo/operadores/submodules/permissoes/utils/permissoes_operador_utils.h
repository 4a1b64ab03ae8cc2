#pragma once

class AppController;

// Called just before a restricted operation: each reloads the permissions record into the
// application controller and returns when the logged-in operator may go on, or throws the
// operation's permission exception, on which the caller asks for a supervisor's authorisation.
namespace PermissoesOperadorUtils {

void verificaOperadorPodeCancelar(AppController& app);
// `itemNaoSalvo`: the item has no creation time yet.
void verificaOperadorPodeCancelarItem(AppController& app, bool itemNaoSalvo);
void verificaOperadorPodeCadastrarItemComplemento(AppController& app);
void verificaOperadorPodeTransferirItensNoAtendimento(AppController& app);
void verificaOperadorPodeVisualizarTotaisCaixa(AppController& app);

}  // namespace PermissoesOperadorUtils
