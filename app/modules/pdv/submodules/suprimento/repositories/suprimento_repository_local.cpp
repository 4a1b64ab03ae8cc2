/*
 * Creates the deposits' table and its deletion trigger through the same kind of schema helper
 * calls, with the deposits' table name and wording.
 */
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"

#include "app/modules/pdv/submodules/fechamento_caixa/repositories/movimento_caixa_schema.h"

void SuprimentoRepositoryLocal::create(Batch& batch) { MovimentoCaixaSchema::criarTabela(batch, QStringLiteral("suprimento")); }

void SuprimentoRepositoryLocal::createTrigger(Batch& batch) {
    MovimentoCaixaSchema::criarTriggerExclusao(batch, QStringLiteral("suprimento"), QStringLiteral("um suprimento"));
}
