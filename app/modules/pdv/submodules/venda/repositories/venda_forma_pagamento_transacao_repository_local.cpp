#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_transacao_repository_local.h"

#include "app/shared/sqflite/batch.h"

void VendaFormaPagamentoTransacaoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_forma_pagamento_transacao (
        id_venda_forma_pagamento_transacao TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_transacao TEXT NOT NULL,
        codigo_autorizacao TEXT NOT NULL,
        codigo_transacao TEXT,
        nsu_transacao TEXT NOT NULL,
        tipo_parcelamento INTEGER,
        parcela INTEGER NOT NULL,
        modelo_pos INTEGER,
        id_venda_forma_pagamento TEXT NOT NULL REFERENCES venda_forma_pagamento(id_venda_forma_pagamento),
        id_config_pagamento_integrado_pos TEXT,
        id_fatura_conta_digital INTEGER,
        serial_pagamento_integrado_aplicativo TEXT,
        data_hora_transacao TEXT,
        serial_dispositivo TEXT
    );)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE INDEX IF NOT EXISTS idx_vfpt_id_venda_forma_pagamento ON venda_forma_pagamento_transacao (id_venda_forma_pagamento);)sql"));
}
