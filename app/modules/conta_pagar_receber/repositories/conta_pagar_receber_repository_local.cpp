#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"

void ContaPagarReceberRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE conta_pagar_receber (\n"
        "  id_conta_pagar_receber TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  tipo_conta INTEGER NOT NULL,\n"
        "  id_cliente TEXT REFERENCES cliente(id_cliente) ON UPDATE CASCADE,\n"
        "  id_venda TEXT REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_venda_forma_pagamento TEXT REFERENCES venda_forma_pagamento(id_venda_forma_pagamento) ON UPDATE CASCADE,\n"
        "  positiva_negativa INTEGER NOT NULL,\n"
        "  valor REAL NOT NULL,\n"
        "  vencimento TEXT,\n"
        "  documento TEXT\n"
        ")"));
    // Receivables written before this table existed may share a payment line; the cut-off
    // keeps the rule to rows made from now on. The cut-off is our own clock's text, not input.
    const QString criacao = BaseDtoTime::toIso(BaseDtoTime::now());
    batch.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS conta_pagar_receber_venda_forma_pagamento_ukey ON "
                                 "conta_pagar_receber (id_venda_forma_pagamento) WHERE data_hora_deletado IS NULL AND "
                                 "data_hora_criado > '%1';")
                      .arg(criacao));
}
