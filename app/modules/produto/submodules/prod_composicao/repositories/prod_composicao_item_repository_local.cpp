#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"

void ProdComposicaoItemRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_composicao_item (\n"
        "  id_prod_composicao_item TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_produto_composto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  id_produto_item TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  qtd DOUBLE NOT NULL,\n"
        "  id_topping_pizza_ifood TEXT\n"
        ")"));
}
