#include "app/modules/produto/repositories/produto_repository_local.h"

void ProdutoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE produto (\n"
        "  id_produto TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  descricao TEXT NOT NULL,\n"
        "  id_prod_unidade TEXT NOT NULL REFERENCES prod_unidade(id_prod_unidade) ON UPDATE CASCADE,\n"
        "  id_prod_subgrupo TEXT NOT NULL REFERENCES prod_subgrupo(id_prod_subgrupo) ON UPDATE CASCADE,\n"
        "  id_prod_grupo TEXT NOT NULL REFERENCES prod_grupo(id_prod_grupo) ON UPDATE CASCADE,\n"
        "  preco_custo REAL NOT NULL DEFAULT 0,\n"
        "  outros_custos REAL NOT NULL DEFAULT 0,\n"
        "  margem DOUBLE NOT NULL DEFAULT 0,\n"
        "  producao_propria INTEGER NOT NULL DEFAULT 0,\n"
        "  produto_financeiro INTEGER NOT NULL DEFAULT 0,\n"
        "  preco_venda REAL NOT NULL DEFAULT 0,\n"
        "  qtd_estoque DOUBLE,\n"
        "  qtd_estoque_minimo DOUBLE,\n"
        "  cst_icms TEXT,\n"
        "  p_red_bc_efet_icms REAL,\n"
        "  p_aliq_efet_icms REAL,\n"
        "  cst_pis_cofins TEXT,\n"
        "  ncm TEXT,\n"
        "  ex_tipi TEXT,\n"
        "  cest TEXT,\n"
        "  c_benef TEXT,\n"
        "  c_class_trib TEXT,\n"
        "  p_ibs_uf REAL,\n"
        "  p_red_aliq_ibs_uf REAL,\n"
        "  p_cbs REAL,\n"
        "  p_red_aliq_cbs REAL,\n"
        "  origem_mercadoria INTEGER NOT NULL,\n"
        "  codigo_produto INTEGER NOT NULL,\n"
        "  codigo_produto_balanca_etiquetadora INTEGER,\n"
        "  codigo_produto_balanca_etiquetadora_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  vendido_no_ifood INTEGER,\n"
        "  id_produto_ifood TEXT,\n"
        "  vendido_no_catalogo INTEGER NOT NULL DEFAULT 0,\n"
        "  exibido_no_menu_digital INTEGER NOT NULL DEFAULT 0,\n"
        "  exibido_no_autoatendimento INTEGER NOT NULL DEFAULT 0,\n"
        "  descricao_detalhada TEXT,\n"
        "  limite_sabores INTEGER,\n"
        "  forma_calculo_multissabor INTEGER,\n"
        "  tipo_produto_composicao INTEGER NOT NULL DEFAULT 1,\n"
        "  id_config_ponto_impressao TEXT REFERENCES config_ponto_impressao(id_config_ponto_impressao) ON UPDATE CASCADE,\n"
        "  ingredientes TEXT,\n"
        "  modo_preparo TEXT,\n"
        "  estoque_produto_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  aviso_escassez_produto_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  estoque_produto_menu_digital_habilitado INTEGER NOT NULL DEFAULT 0\n"
        ")"));
}

// Uniqueness rules hold only while this database is the authority (no active centralised
// base); the marketplace queue is fed only on a local base.
void ProdutoRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_insert_validate BEFORE INSERT ON produto
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um produto cadastrado com esta descrição e unidade.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL
            AND TRIM(descricao) = TRIM(new.descricao) AND id_prod_unidade = new.id_prod_unidade);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_update_validate AFTER UPDATE ON produto
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um produto cadastrado com esta descrição e unidade.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL AND id_produto <> new.id_produto
            AND TRIM(descricao) = TRIM(new.descricao) AND id_prod_unidade = new.id_prod_unidade);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_sincronizacao_ifood_insert AFTER INSERT ON produto
    WHEN EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 0) AND new.data_hora_deletado IS NULL AND new.vendido_no_ifood = 1
    BEGIN
        INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade)
        VALUES (CASE WHEN new.tipo_produto_composicao = 1 THEN 'produto' ELSE 'prod_subgrupo' END,
                CASE WHEN new.tipo_produto_composicao = 1 THEN new.id_produto ELSE new.id_prod_subgrupo END);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_sincronizacao_ifood_update
    AFTER UPDATE OF data_hora_ultima_alteracao, data_hora_deletado ON produto
    WHEN EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 0) AND old.tipo_produto_composicao = 1
        AND NOT EXISTS (SELECT 1 FROM sincronizacao_ifood WHERE nome_entidade = 'produto'
            AND id_entidade = new.id_produto)
        AND (new.vendido_no_ifood = 1 OR (old.vendido_no_ifood = 1 AND COALESCE(new.vendido_no_ifood, 0) <> 1)
            OR old.id_produto_ifood IS NOT NULL)
    BEGIN
        INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES ('produto', new.id_produto);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_multissabor_sincronizacao_ifood_update
    AFTER UPDATE OF data_hora_ultima_alteracao, data_hora_deletado ON produto
    WHEN EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 0) AND old.tipo_produto_composicao = 2
        AND NOT EXISTS (SELECT 1 FROM sincronizacao_ifood WHERE nome_entidade = 'prod_subgrupo'
            AND id_entidade = new.id_prod_subgrupo)
        AND (new.vendido_no_ifood = 1 OR (old.vendido_no_ifood = 1 AND COALESCE(new.vendido_no_ifood, 0) <> 1)
            OR old.id_produto_ifood IS NOT NULL)
    BEGIN
        INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES ('prod_subgrupo', new.id_prod_subgrupo);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_codigo_duplicado_insert_validate BEFORE INSERT ON produto
    WHEN NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um produto cadastrado com este código.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE codigo_produto = new.codigo_produto);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_codigo_duplicado_update_validate BEFORE UPDATE ON produto
    WHEN NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um produto cadastrado com este código.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE codigo_produto = new.codigo_produto
            AND id_produto <> new.id_produto);
    END;)sql"));
    // The label-scale code is generated and checked the same way whether a product is
    // created or changed.
    for (const auto& [nome, evento] : {std::pair{"insert", "INSERT"}, std::pair{"update", "UPDATE"}}) {
        batch.execute(QStringLiteral(R"sql(CREATE TRIGGER gerar_codigo_produto_balanca_etiquetadora_automatico_%1 AFTER %2 ON produto
    WHEN new.codigo_produto_balanca_etiquetadora_habilitado = 1
        AND new.codigo_produto_balanca_etiquetadora IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        UPDATE produto SET codigo_produto_balanca_etiquetadora = (
            SELECT CASE
                WHEN (SELECT COALESCE(MAX(codigo_produto_balanca_etiquetadora), 0) + 1 FROM produto) <= 999999
                THEN (SELECT COALESCE(MAX(codigo_produto_balanca_etiquetadora), 0) + 1 FROM produto)
                ELSE (WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 999999)
                      SELECT MIN(v) FROM n WHERE v NOT IN (SELECT codigo_produto_balanca_etiquetadora
                          FROM produto WHERE codigo_produto_balanca_etiquetadora IS NOT NULL))
            END)
        WHERE id_produto = new.id_produto;
    END;)sql").arg(QLatin1String(nome), QLatin1String(evento)));
        batch.execute(QStringLiteral(R"sql(CREATE TRIGGER codigo_produto_balanca_etiquetadora_%1_validate AFTER %2 ON produto
    WHEN new.codigo_produto_balanca_etiquetadora_habilitado = 1
        AND new.codigo_produto_balanca_etiquetadora IS NOT NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL AND id_produto <> new.id_produto
                AND codigo_produto_balanca_etiquetadora = new.codigo_produto_balanca_etiquetadora)
            THEN RAISE(ABORT, 'Código do produto da balança etiquetadora já existe. Por favor, insira um código único.')
            WHEN LENGTH(CAST(new.codigo_produto_balanca_etiquetadora AS TEXT)) > 6
            THEN RAISE(ABORT, 'O código do produto da balança etiquetadora não pode ter mais que 6 caracteres.')
        END;
    END;)sql").arg(QLatin1String(nome), QLatin1String(evento)));
    }
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_pesagem_automatica_update_validate BEFORE UPDATE OF id_prod_unidade ON produto
    WHEN new.id_prod_unidade IS NOT old.id_prod_unidade AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
        AND EXISTS (SELECT 1 FROM pesagem_automatica_produto WHERE data_hora_deletado IS NULL
            AND id_produto_vendido = new.id_produto)
    BEGIN
        SELECT RAISE(ABORT, 'Não é permitido alterar a unidade de um produto vinculado ao Vavaved Avavadived.')
        WHERE ((SELECT numero_casas_decimais FROM prod_unidade WHERE id_prod_unidade = old.id_prod_unidade) >= 1
                AND (SELECT numero_casas_decimais FROM prod_unidade WHERE id_prod_unidade = new.id_prod_unidade) = 0)
            OR ((SELECT numero_casas_decimais FROM prod_unidade WHERE id_prod_unidade = old.id_prod_unidade) = 0
                AND (SELECT numero_casas_decimais FROM prod_unidade WHERE id_prod_unidade = new.id_prod_unidade) >= 1);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER produto_pesagem_automatica_delete_validate BEFORE UPDATE OF data_hora_deletado ON produto
    WHEN new.data_hora_deletado IS NOT old.data_hora_deletado AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Não é permitido excluir um produto que está vinculado ao Vavaved Avavadived.')
        WHERE EXISTS (SELECT 1 FROM pesagem_automatica_produto WHERE data_hora_deletado IS NULL
            AND id_produto_vendido = new.id_produto);
    END;)sql"));
}
