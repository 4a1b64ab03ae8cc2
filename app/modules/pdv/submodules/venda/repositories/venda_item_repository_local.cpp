#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"

void VendaItemRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE venda_item (\n"
        "  id_venda_item TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_venda_item_composicao TEXT REFERENCES venda_item_composicao(id_venda_item_composicao) ON UPDATE CASCADE,\n"
        "  id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  descricao TEXT NOT NULL,\n"
        "  unidade TEXT NOT NULL,\n"
        "  casas_decimais_unidade INTEGER NOT NULL,\n"
        "  preco_custo_unitario REAL NOT NULL DEFAULT 0,\n"
        "  outros_custos_unitario REAL NOT NULL DEFAULT 0,\n"
        "  margem DOUBLE NOT NULL DEFAULT 0,\n"
        "  valor_unitario REAL NOT NULL,\n"
        "  qtd REAL NOT NULL,\n"
        "  valor_total_bruto REAL NOT NULL,\n"
        "  valor_total_complementos REAL NOT NULL DEFAULT 0.0,\n"
        "  desconto_percentual REAL NOT NULL,\n"
        "  desconto_reais REAL NOT NULL,\n"
        "  informado_desconto_percentual_ou_reais INTEGER NOT NULL,\n"
        "  valor_total_liquido REAL NOT NULL,\n"
        "  desconto_reais_operacao REAL NOT NULL,\n"
        "  taxa_entrega_reais_operacao REAL NOT NULL,\n"
        "  taxa_servico_reais_operacao REAL NOT NULL DEFAULT 0.0,\n"
        "  valor_total_operacao REAL NOT NULL,\n"
        "  cancelado INTEGER NOT NULL,\n"
        "  observacao TEXT,\n"
        "  id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  comissao_reais REAL NOT NULL DEFAULT 0.0,\n"
        "  comissao_percentual REAL NOT NULL DEFAULT 0.0,\n"
        "  id_pedido_menu_digital TEXT,\n"
        "  codigo_pedido_menu_digital TEXT,\n"
        "  id_config_ponto_impressao TEXT REFERENCES config_ponto_impressao(id_config_ponto_impressao) ON UPDATE CASCADE,\n"
        "  codigo_pedido TEXT,\n"
        "  data_hora_finalizado_kds TEXT,\n"
        "  status_producao_kds INTEGER\n"
        ")"));
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_item_id_venda ON venda_item (id_venda);"));
}

// Stock follows the sold quantity, rounded to the unit's decimals (two for a product that
// is a flavour of a multi-flavour product, whose fractions come from the composition).
void VendaItemRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_insert AFTER INSERT ON venda_item
    WHEN new.cancelado = 0
        AND EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda AND data_hora_deletado IS NULL)
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - new.qtd, MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_delete AFTER UPDATE ON venda_item
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL AND new.cancelado = 0
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) + old.qtd, MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = old.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = old.id_produto;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_update AFTER UPDATE ON venda_item
    WHEN new.data_hora_deletado IS NULL AND old.data_hora_deletado IS NULL AND old.cancelado = 0
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0)
            - (CASE WHEN new.cancelado = 0 THEN new.qtd - old.qtd ELSE 0 END)
            + (CASE WHEN new.cancelado = 1 THEN new.qtd ELSE 0 END), MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto AND new.cancelado IN (0, 1);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_deleta_cupons AFTER UPDATE ON venda_item
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE cupom_troca SET data_hora_deletado = new.data_hora_deletado WHERE id_venda_item = new.id_venda_item;
    END;)sql"));
}
