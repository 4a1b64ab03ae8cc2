#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"

void VendaFormaPagamentoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE venda_forma_pagamento (\n"
        "  id_venda_forma_pagamento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_dispositivo TEXT,\n"
        "  forma_pagamento INTEGER NOT NULL,\n"
        "  pagamento_cancelado_pelo_usuario INTEGER NOT NULL DEFAULT 0,\n"
        "  valor REAL NOT NULL,\n"
        "  valor_recebimento REAL NOT NULL DEFAULT 0,\n"
        "  valor_venda REAL NOT NULL DEFAULT 0,\n"
        "  valor_devolucao REAL NOT NULL DEFAULT 0,\n"
        "  vencimento TEXT,\n"
        "  bandeira_cartao INTEGER,\n"
        "  nome_instituicao TEXT,\n"
        "  cnpj_instituicao TEXT,\n"
        "  serial_ordem_pagamento_aplicativo TEXT,\n"
        "  nome_ordem_pagamento_aplicativo TEXT\n"
        ")"));
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_forma_pagamento_id_venda ON venda_forma_pagamento (id_venda);"));
    batch.execute(QStringLiteral("CREATE INDEX idx_vfp_disp_criado_nao_deletado_venda ON venda_forma_pagamento "
                                 "(id_dispositivo, data_hora_criado, id_venda) WHERE data_hora_deletado IS NULL;"));
}
