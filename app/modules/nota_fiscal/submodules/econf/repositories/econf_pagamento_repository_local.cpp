#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_pagamento_repository_local.h"

#include "app/shared/sqflite/batch.h"

void EconfPagamentoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE econf_pagamento (
        id_econf_pagamento TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_econf TEXT NOT NULL,
        indicador_pagamento INTEGER NOT NULL,
        forma_pagamento INTEGER NOT NULL,
        valor REAL NOT NULL,
        data_pagamento TEXT NOT NULL,
        cnpj_pagador TEXT,
        uf_pagador TEXT,
        cnpj_instituicao_financeira TEXT,
        bandeira INTEGER,
        codigo_autorizacao TEXT,
        FOREIGN KEY (id_econf) REFERENCES econf(id_econf) ON DELETE CASCADE
    );)sql"));
}
