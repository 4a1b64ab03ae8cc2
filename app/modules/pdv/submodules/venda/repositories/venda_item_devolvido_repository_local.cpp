#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"

#include "app/shared/sqflite/batch.h"

void VendaItemDevolvidoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_item_devolvido (
        id_venda_item_devolvido TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_cupom_troca TEXT REFERENCES cupom_troca(id_cupom_troca) ON UPDATE CASCADE,
        descricao TEXT NOT NULL,
        unidade TEXT NOT NULL,
        casas_decimais_unidade INTEGER NOT NULL,
        quantidade REAL NOT NULL,
        preco_venda REAL NOT NULL
    );)sql"));
}

void VendaItemDevolvidoRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_devolvido_insert AFTER INSERT ON venda_item_devolvido
    WHEN new.data_hora_deletado IS NULL
        AND EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda AND data_hora_deletado IS NULL)
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) + new.quantidade, MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_devolvido_delete AFTER UPDATE ON venda_item_devolvido
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - old.quantidade, MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = old.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = old.id_produto;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_devolvido_update AFTER UPDATE ON venda_item_devolvido
    WHEN new.data_hora_deletado IS NULL AND new.quantidade <> old.quantidade AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) + (new.quantidade - old.quantidade), MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
}
