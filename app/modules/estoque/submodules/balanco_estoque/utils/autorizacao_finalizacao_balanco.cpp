/*
 * Finishing a count goes through the shared authorisation for stock changes, with its own two
 * messages. The task is returned without being awaited here, so its result reaches the caller
 * directly.
 */
#include "app/modules/estoque/submodules/balanco_estoque/utils/autorizacao_finalizacao_balanco.h"

#include "app/modules/administrativo/operadores/submodules/permissoes/utils/autorizacao_alteracao_estoque.h"

QCoro::Task<bool> autorizarFinalizacaoBalanco(AppController& app, QWidget* contexto) {
    return AutorizacaoAlteracaoEstoque::autorizar(contexto, app,
                                                  QStringLiteral("Usuário sem permissão para finalizar o balanço de estoque."),
                                                  QStringLiteral("Permissão concedida para finalizar o balanço de estoque."));
}
