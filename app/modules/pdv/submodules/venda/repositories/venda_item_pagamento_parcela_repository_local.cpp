#include "app/modules/pdv/submodules/venda/repositories/venda_item_pagamento_parcela_repository_local.h"

void VendaItemPagamentoParcelaRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS venda_item_pagamento_parcela (\n"
        "  id_venda_item_pagamento_parcela TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda_item TEXT REFERENCES venda_item(id_venda_item) ON UPDATE CASCADE,\n"
        "  id_venda_item_composicao TEXT REFERENCES venda_item_composicao(id_venda_item_composicao) ON UPDATE CASCADE,\n"
        "  id_venda_forma_pagamento TEXT REFERENCES venda_forma_pagamento(id_venda_forma_pagamento) ON UPDATE CASCADE,\n"
        "  quantidade REAL NOT NULL,\n"
        "  valor REAL NOT NULL,\n"
        "  id_venda_taxa_servico TEXT REFERENCES venda_taxa_servico(id_venda_taxa_servico) ON UPDATE CASCADE,\n"
        "  pago INTEGER NOT NULL DEFAULT 0\n"
        ")"));
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_venda_item_pagamento_parcela_id_venda_item ON "
                                 "venda_item_pagamento_parcela (id_venda_item);"));
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_venda_item_pagamento_parcela_id_composicao ON "
                                 "venda_item_pagamento_parcela (id_venda_item_composicao);"));
}
