#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_item_repository_local.h"

#include "app/shared/sqflite/batch.h"

void DevolucaoFornecedorItemRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE devolucao_fornecedor_item (
        id_devolucao_fornecedor_item TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        quantidade REAL NOT NULL,
        q_trib_original REAL,
        unidade TEXT NOT NULL,
        preco_unitario REAL NOT NULL,
        numero_nfe INTEGER,
        serie_nfe INTEGER,
        data_hora_emissao TEXT,
        id_entrada_item TEXT REFERENCES entrada_item(id_entrada_item) ON UPDATE CASCADE,
        chave_acesso TEXT,
        numero_item_nfe INTEGER,
        v_outros REAL,
        v_frete REAL,
        v_desc REAL,
        v_seg REAL,
        v_icms REAL,
        p_icms REAL,
        p_red_bc REAL,
        v_bc REAL,
        v_icms_st REAL,
        p_icms_st REAL,
        v_bc_st REAL,
        v_fcp_st REAL,
        p_fcp_st REAL,
        v_bc_fcp_st REAL,
        v_ipi_devol REAL,
        p_devol REAL,
        v_ipi_original REAL,
        sit_trib_icms INTEGER,
        cfop INTEGER,
        origem_mercadoria INTEGER NOT NULL,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_devolucao_fornecedor TEXT NOT NULL REFERENCES devolucao_fornecedor(id_devolucao_fornecedor) ON UPDATE CASCADE
    );)sql"));
}

void DevolucaoFornecedorItemRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER devolucao_fornecedor_item_update_estoque_insert AFTER INSERT ON devolucao_fornecedor_item
    WHEN new.data_hora_deletado IS NULL AND EXISTS (SELECT 1 FROM devolucao_fornecedor
        WHERE id_devolucao_fornecedor = new.id_devolucao_fornecedor AND data_hora_deletado IS NULL)
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - new.quantidade, MAX(IFNULL((SELECT u.numero_casas_decimais FROM prod_unidade u JOIN produto p ON p.id_prod_unidade = u.id_prod_unidade WHERE p.id_produto = new.id_produto), 0), CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER devolucao_fornecedor_item_update_estoque_delete AFTER UPDATE ON devolucao_fornecedor_item
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) + old.quantidade, MAX(IFNULL((SELECT u.numero_casas_decimais FROM prod_unidade u JOIN produto p ON p.id_prod_unidade = u.id_prod_unidade WHERE p.id_produto = old.id_produto), 0), CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = old.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = old.id_produto;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER devolucao_fornecedor_item_update_estoque_update AFTER UPDATE ON devolucao_fornecedor_item
    WHEN new.data_hora_deletado IS NULL AND new.quantidade <> old.quantidade AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - (new.quantidade - old.quantidade), MAX(IFNULL((SELECT u.numero_casas_decimais FROM prod_unidade u JOIN produto p ON p.id_prod_unidade = u.id_prod_unidade WHERE p.id_produto = new.id_produto), 0), CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
}
