#include "app/modules/estoque/submodules/balanco_estoque/utils/autorizacao_finalizacao_balanco.h"

#include "app/modules/administrativo/operadores/submodules/permissoes/utils/autorizacao_alteracao_estoque.h"
#include "app/shared/exceptions/operador_permissao_exception.h"

QCoro::Task<bool> autorizarFinalizacaoBalanco(AppController& app, QWidget* contexto) {
    return AutorizacaoAlteracaoEstoque::autorizar(contexto, app, OperadorNaoPodeFinalizarBalancoEstoque().message(),
                                                  QStringLiteral("Permissão concedida para finalizar o balanço de estoque."));
}
