#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"

#include "app/shared/sqflite/batch.h"

void VendaOrdemPagamentoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_ordem_pagamento (
        id_venda_ordem_pagamento TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_ordem_pagamento INTEGER NOT NULL,
        id_venda TEXT REFERENCES venda NOT NULL,
        nome_pos TEXT NOT NULL,
        status INTEGER NOT NULL
    );)sql"));
}
