#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_forma_pagamento_repository_local.h"

void FechamentoCaixaFormaPagamentoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE fechamento_caixa_forma_pagamento (\n"
        "  id_fechamento_caixa_forma_pagamento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_fechamento_caixa TEXT NOT NULL REFERENCES fechamento_caixa(id_fechamento_caixa) ON UPDATE CASCADE,\n"
        "  forma_pagamento INTEGER NOT NULL,\n"
        "  valor REAL NOT NULL,\n"
        "  id_dispositivo TEXT NOT NULL\n"
        ")"));
}
