#include "app/modules/pdv/submodules/venda/repositories/venda_item_complemento_item_repository_local.h"

void VendaItemComplementoItemRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE venda_item_complemento_item (\n"
        "  id_venda_item_complemento_item TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda_item TEXT NOT NULL REFERENCES venda_item(id_venda_item) ON UPDATE CASCADE,\n"
        "  id_prod_complemento TEXT REFERENCES prod_complemento(id_prod_complemento) ON UPDATE CASCADE,\n"
        "  descricao TEXT,\n"
        "  preco REAL,\n"
        "  descricao_complemento TEXT,\n"
        "  limite_minimo_complemento DOUBLE,\n"
        "  limite_maximo_complemento DOUBLE\n"
        ")"));
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_item_complemento_item_id_venda_item ON venda_item_complemento_item "
                                 "(id_venda_item);"));
}
