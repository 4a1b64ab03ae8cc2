#pragma once

#include <QString>

#include "app/shared/sqflite/batch.h"

// Cash withdrawals and cash supplies are the same movement in opposite directions: they keep
// one layout and one delete guard, each under its own table name and its own wording.
namespace MovimentoCaixaSchema {

// CREATE TABLE <tabela> with the key id_<tabela>.
void criarTabela(Batch& batch, const QString& tabela);

// <tabela>_delete_validate: a movement is deleted only on the device that made it and only
// while its cash session is still open. `movimento` names it in the messages ("uma sangria").
void criarTriggerExclusao(Batch& batch, const QString& tabela, const QString& movimento);

}  // namespace MovimentoCaixaSchema
