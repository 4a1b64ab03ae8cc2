#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"

void RecebimentoPagamentoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE recebimento_pagamento (\n"
        "  id_recebimento_pagamento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_conta_pagar_receber TEXT NOT NULL REFERENCES conta_pagar_receber(id_conta_pagar_receber) ON UPDATE CASCADE,\n"
        "  valor REAL NOT NULL,\n"
        "  carencia INTEGER NOT NULL,\n"
        "  tipo_juros INTEGER NOT NULL,\n"
        "  juros_percentual REAL NOT NULL,\n"
        "  juros_reais REAL NOT NULL,\n"
        "  multa_percentual REAL NOT NULL,\n"
        "  multa_reais REAL NOT NULL,\n"
        "  valor_liquido REAL NOT NULL,\n"
        "  data_liquidacao TEXT NOT NULL,\n"
        "  valor_liquidado REAL NOT NULL\n"
        ")"));
}
