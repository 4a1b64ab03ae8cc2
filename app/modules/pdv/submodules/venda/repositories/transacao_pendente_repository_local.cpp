/*
 * Adds to the caller's batch the table of pending transactions, whose AUTOINCREMENT ids are not
 * given again after a row is deleted.
 */
#include "app/modules/pdv/submodules/venda/repositories/transacao_pendente_repository_local.h"

#include "app/shared/sqflite/batch.h"

void TransacaoPendenteRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE transacao_pendente (
        id_transacao_pendente INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
        data_hora_criado TEXT,
        id_venda_forma_pagamento TEXT NOT NULL,
        venda_json TEXT NOT NULL
    );)sql"));
}
