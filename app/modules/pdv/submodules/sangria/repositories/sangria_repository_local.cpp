/*
 * Creates the withdrawals' table and its deletion trigger through the schema helper for cash
 * movements, giving it the table name and the wording for one record.
 */
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"

#include "app/modules/pdv/submodules/fechamento_caixa/repositories/movimento_caixa_schema.h"

void SangriaRepositoryLocal::create(Batch& batch) { MovimentoCaixaSchema::criarTabela(batch, QStringLiteral("sangria")); }

void SangriaRepositoryLocal::createTrigger(Batch& batch) {
    MovimentoCaixaSchema::criarTriggerExclusao(batch, QStringLiteral("sangria"), QStringLiteral("uma sangria"));
}
