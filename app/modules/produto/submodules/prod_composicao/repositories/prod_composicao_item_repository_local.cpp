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

void ProdComposicaoItemRepositoryLocal::createTriggers(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_composicao_item_delete_produto_composto
    AFTER UPDATE OF data_hora_deletado, tipo_produto_composicao ON produto
    WHEN new.data_hora_deletado IS NOT NULL OR new.tipo_produto_composicao = 1
    BEGIN
        UPDATE prod_composicao_item SET data_hora_deletado = datetime('now', 'localtime')
        WHERE id_produto_composto = new.id_produto AND data_hora_deletado IS NULL;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_composicao_item_delete_produto_item AFTER UPDATE OF data_hora_deletado ON produto
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE prod_composicao_item SET data_hora_deletado = datetime('now', 'localtime')
        WHERE id_produto_item = new.id_produto AND data_hora_deletado IS NULL;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_composicao_item_insert BEFORE INSERT ON prod_composicao_item
    WHEN NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um multissabor utilizando este produto.')
        WHERE EXISTS (SELECT 1 FROM prod_composicao_item WHERE data_hora_deletado IS NULL
            AND id_produto_item = new.id_produto_composto);
    END;)sql"));
}
