#pragma once

#include <QString>
#include <QStringList>

#include "app/app_migration_steps.h"
#include "app/shared/sqflite/sqlite_database.h"

// A database as the first release wrote it: integer keys filled by SQLite, the tables the
// migration ladder expects to find with the columns its steps name, and a few rows.
namespace Version1Database {

inline QStringList tables() {
    const QString stamps =
        QStringLiteral("  data_hora_criado TEXT,\n  data_hora_deletado TEXT,\n"
                       "  data_hora_ultima_alteracao TEXT,\n");
    auto table = [&](const QString& name, const QString& columns) {
        return QStringLiteral("CREATE TABLE %1 (\n  id_%1 INTEGER PRIMARY KEY AUTOINCREMENT,\n%2%3\n)")
            .arg(name, stamps, columns);
    };
    return {
        table("app_config",
              "  hide_config_nota_fiscal INTEGER,\n  fonte_ncm TEXT,\n  email_verificado INTEGER,\n"
              "  codigo_email_verificado TEXT,\n  tutorial_cadastro_automatico_produto INTEGER"),
        table("impressora_config",
              "  nome_impressora TEXT,\n  serial_impressora TEXT,\n"
              "  numero_colunas INTEGER NOT NULL DEFAULT 32,\n"
              "  tamanho_bobina_impressora INTEGER NOT NULL,\n"
              "  impressora_habilitada INTEGER NOT NULL DEFAULT 0"),
        table("cidade",
              "  codigo_cidade INTEGER NOT NULL,\n  descricao TEXT NOT NULL,\n"
              "  sigla_estado TEXT NOT NULL"),
        table("dados_empresa",
              "  razao_social TEXT,\n  nome_fantasia TEXT,\n  cnpj TEXT NOT NULL,\n"
              "  inscricao_estadual TEXT,\n  contato TEXT,\n  fone TEXT,\n  logradouro TEXT,\n"
              "  numero TEXT,\n  cep TEXT,\n  complemento TEXT,\n  bairro TEXT,\n"
              "  id_cidade INTEGER REFERENCES cidade(id_cidade),\n  email TEXT"),
        table("cliente",
              "  nome TEXT NOT NULL,\n  email TEXT,\n  cnpj TEXT,\n  cpf TEXT,\n  rg TEXT,\n"
              "  fone TEXT,\n  logradouro TEXT,\n  numero TEXT,\n  cep TEXT,\n"
              "  complemento TEXT,\n  bairro TEXT,\n"
              "  id_cidade INTEGER REFERENCES cidade(id_cidade)"),
        table("prod_grupo", "  descricao TEXT NOT NULL"),
        table("prod_subgrupo",
              "  descricao TEXT NOT NULL,\n"
              "  id_prod_grupo INTEGER NOT NULL REFERENCES prod_grupo(id_prod_grupo)"),
        table("prod_unidade", "  descricao TEXT NOT NULL,\n  numero_casas_decimais INTEGER NOT NULL"),
        table("produto",
              "  descricao TEXT NOT NULL,\n"
              "  id_prod_unidade INTEGER NOT NULL REFERENCES prod_unidade(id_prod_unidade),\n"
              "  id_prod_subgrupo INTEGER NOT NULL REFERENCES prod_subgrupo(id_prod_subgrupo),\n"
              "  id_prod_grupo INTEGER NOT NULL REFERENCES prod_grupo(id_prod_grupo),\n"
              "  preco_venda REAL NOT NULL DEFAULT 0,\n  qtd_estoque DOUBLE,\n"
              "  qtd_estoque_minimo DOUBLE,\n  cst_icms TEXT,\n  p_red_bc_efet_icms REAL,\n"
              "  p_aliq_efet_icms REAL,\n  cst_pis_cofins TEXT,\n  ncm TEXT,\n  ex_tipi TEXT,\n"
              "  cest TEXT,\n  origem_mercadoria INTEGER NOT NULL,\n  foto BLOB"),
        table("prod_cod_barras",
              "  codigo_barra TEXT NOT NULL,\n"
              "  id_produto INTEGER NOT NULL REFERENCES produto(id_produto)"),
        table("nota_fiscal",
              "  is_ambiente_producao INTEGER,\n  chave_acesso TEXT NOT NULL,\n"
              "  serie INTEGER NOT NULL,\n  numero INTEGER NOT NULL,\n"
              "  data_hora_emissao TEXT NOT NULL,\n  cnf TEXT NOT NULL,\n"
              "  valor_total REAL NOT NULL,\n  xml_enviado_autorizacao BLOB,\n"
              "  xml_retornado_autorizacao BLOB,\n  protocolo_autorizacao INTEGER,\n"
              "  c_msg TEXT,\n  x_msg TEXT,\n  xml_enviado_cancelamento BLOB,\n"
              "  xml_retornado_cancelamento BLOB,\n  protocolo_cancelamento INTEGER,\n"
              "  situacao INTEGER NOT NULL,\n  is_offline INTEGER,\n  is_pendente INTEGER,\n"
              "  is_arquivada INTEGER"),
        table("venda",
              "  valor_total_bruto_itens REAL NOT NULL,\n"
              "  valor_total_desconto_reais_itens REAL NOT NULL,\n"
              "  valor_total_liquido_itens REAL NOT NULL,\n  desconto_percentual REAL NOT NULL,\n"
              "  desconto_reais REAL NOT NULL,\n"
              "  informado_desconto_percentual_ou_reais INTEGER NOT NULL,\n"
              "  valor_total_liquido REAL NOT NULL,\n  valor_pago REAL NOT NULL,\n"
              "  valor_troco REAL NOT NULL,\n"
              "  id_cliente INTEGER REFERENCES cliente(id_cliente),\n  cpf_cliente TEXT,\n"
              "  cnpj_cliente TEXT,\n  nome_cliente TEXT,\n  logradouro_cliente TEXT,\n"
              "  numero_cliente TEXT,\n  cep_cliente TEXT,\n  complemento_cliente TEXT,\n"
              "  bairro_cliente TEXT,\n  codigo_cidade_cliente INTEGER,\n"
              "  descricao_cidade_cliente TEXT,\n  codigo_estado_cidade_cliente INTEGER,\n"
              "  sigla_estado_cidade_cliente TEXT,\n  fone_cliente TEXT,\n  email_cliente TEXT,\n"
              "  cpf_nota_fiscal TEXT,\n"
              "  id_nota_fiscal INTEGER REFERENCES nota_fiscal(id_nota_fiscal)"),
        table("venda_item",
              "  id_venda INTEGER NOT NULL REFERENCES venda(id_venda),\n"
              "  id_produto INTEGER NOT NULL REFERENCES produto(id_produto),\n"
              "  descricao TEXT NOT NULL DEFAULT '',\n  unidade TEXT NOT NULL DEFAULT 'UN',\n"
              "  casas_decimais_unidade INTEGER NOT NULL DEFAULT 0,\n"
              "  valor_unitario REAL NOT NULL DEFAULT 0,\n  valor_total_bruto REAL NOT NULL DEFAULT 0,\n"
              "  desconto_percentual REAL NOT NULL DEFAULT 0,\n  desconto_reais REAL NOT NULL DEFAULT 0,\n"
              "  informado_desconto_percentual_ou_reais INTEGER NOT NULL DEFAULT 0,\n"
              "  valor_total_liquido REAL NOT NULL DEFAULT 0,\n"
              "  desconto_reais_operacao REAL NOT NULL DEFAULT 0,\n"
              "  valor_total_operacao REAL NOT NULL DEFAULT 0,\n"
              "  qtd REAL NOT NULL,\n  cancelado INTEGER NOT NULL DEFAULT 0"),
        table("venda_forma_pagamento",
              "  id_venda INTEGER NOT NULL REFERENCES venda(id_venda),\n"
              "  forma_pagamento INTEGER NOT NULL,\n  valor REAL NOT NULL"),
        table("config_nfe",
              "  senha TEXT NOT NULL,\n  vencimento TEXT,\n  sujeito TEXT,\n"
              "  certificado_digital_arquivo BLOB NOT NULL,\n  id_csc INTEGER NOT NULL,\n"
              "  csc TEXT NOT NULL,\n  motivo_cancelamento_nfce TEXT NOT NULL,\n"
              "  tipo_emissao_nfce INTEGER NOT NULL,\n"
              "  justificativa_contingencia_nfce TEXT NOT NULL,\n  serie_nfce INTEGER NOT NULL,\n"
              "  ultimo_numero_ncfe INTEGER NOT NULL,\n  cnpj_cpf_autorizado_obter_xml TEXT,\n"
              "  data_hora_entrada_em_contingencia TEXT,\n  ambiente INTEGER NOT NULL DEFAULT 1"),
        table("nfe_web_service", "  uf TEXT NOT NULL,\n  url TEXT"),
        table("sangria", "  valor REAL NOT NULL"),
        table("suprimento", "  valor REAL NOT NULL"),
        table("fechamento_caixa", "  data_abertura TEXT NOT NULL,\n  data_fechamento TEXT"),
        table("fechamento_caixa_forma_pagamento",
              "  id_fechamento_caixa INTEGER NOT NULL REFERENCES "
              "fechamento_caixa(id_fechamento_caixa),\n  forma_pagamento INTEGER NOT NULL,\n"
              "  valor REAL NOT NULL DEFAULT 0"),
        table("ncm_config",
              "  codigo_ncm TEXT NOT NULL,\n  excecao TEXT NOT NULL,\n  sigla_estado TEXT NOT NULL,\n"
              "  valor_tributos_nacional_federal REAL,\n  valor_tributos_importados_federal REAL,\n"
              "  valor_tributos_estadual REAL,\n  valor_tributos_municipal REAL"),
        table("config_fiscal",
              "  cst_icms TEXT NOT NULL,\n  p_red_bc_efet_icms REAL,\n  p_aliq_efet_icms REAL,\n"
              "  cst_pis_cofins TEXT NOT NULL"),
    };
}

inline QStringList rows() {
    return {
        "INSERT INTO app_config (id_app_config, tutorial_cadastro_automatico_produto) VALUES (1, 0)",
        "INSERT INTO impressora_config (nome_impressora, tamanho_bobina_impressora) VALUES "
        "('Térmica', 80)",
        "INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
        "(1, 5300108, 'Brasília', 'DF'), (2, 3550308, 'São Paulo', 'SP')",
        "INSERT INTO dados_empresa (razao_social, nome_fantasia, cnpj, id_cidade) VALUES "
        "('Mercadinho Ltda', 'Mercadinho', '12345678000195', 2)",
        "INSERT INTO cliente (id_cliente, nome, logradouro, numero, id_cidade) VALUES "
        "(4, 'Maria', 'Rua A', '10', 1), (5, 'João', NULL, NULL, NULL)",
        "INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES (1, 'Bebidas')",
        "INSERT INTO prod_subgrupo (id_prod_subgrupo, descricao, id_prod_grupo) VALUES (1, 'Sucos', 1)",
        "INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES "
        "(1, 'KG', 3)",
        "INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, "
        "id_prod_subgrupo, id_prod_grupo, preco_venda, qtd_estoque, origem_mercadoria, foto) "
        "VALUES (7, '2020-01-02T10:00:00.000', 'Suco', 1, 1, 1, 4.5, 5, 0, X'0102'), "
        "(8, '2020-01-02T10:00:00.000', 'Velho', 1, 1, 1, 1, 2, 0, NULL)",
        "UPDATE produto SET data_hora_deletado = '2020-02-01T00:00:00.000' WHERE id_produto = 8",
        "INSERT INTO prod_cod_barras (codigo_barra, id_produto) VALUES ('7891000100103', 7)",
        "INSERT INTO venda (id_venda, data_hora_criado, valor_total_bruto_itens, "
        "valor_total_desconto_reais_itens, valor_total_liquido_itens, desconto_percentual, "
        "desconto_reais, informado_desconto_percentual_ou_reais, valor_total_liquido, valor_pago, "
        "valor_troco, id_cliente) VALUES (3, '2020-03-01T09:00:00.000', 7.88, 0, 7.88, 0, 0, 0, "
        "7.88, 10, 2.12, 4)",
        "INSERT INTO venda_item (id_venda_item, id_venda, id_produto, qtd, cancelado) VALUES "
        "(10, 3, 7, 0.5, 0), (11, 3, 7, 1.25, 0), (12, 3, 7, 9, 1)",
        "INSERT INTO venda_forma_pagamento (id_venda_forma_pagamento, id_venda, forma_pagamento, "
        "valor) VALUES (20, 3, 0, 10)",
        "INSERT INTO config_nfe (senha, certificado_digital_arquivo, id_csc, csc, "
        "motivo_cancelamento_nfce, tipo_emissao_nfce, justificativa_contingencia_nfce, "
        "serie_nfce, ultimo_numero_ncfe, cnpj_cpf_autorizado_obter_xml) VALUES ('x', X'00', 1, "
        "'csc', 'motivo', 1, 'justificativa', 1, 41, '98765432000110')",
        "INSERT INTO fechamento_caixa (id_fechamento_caixa, data_hora_criado, data_abertura) "
        "VALUES (1, '2020-03-01T08:00:00.000', '2020-03-01T08:00:00.000')",
        "INSERT INTO fechamento_caixa_forma_pagamento (id_fechamento_caixa, forma_pagamento, valor) "
        "VALUES (1, 0, 10)",
        "INSERT INTO sangria (valor) VALUES (5)",
        "INSERT INTO ncm_config (codigo_ncm, excecao, sigla_estado) VALUES ('22021000', '', 'SP')",
        "INSERT INTO config_fiscal (cst_icms, cst_pis_cofins) VALUES ('00', '01')",
    };
}

// Writes the version-1 file; `extra` statements run after the standard ones.
inline void write(const QString& path, const QStringList& extra = {}) {
    auto db = SqliteDatabase::open(path);
    for (const QString& sql : tables() + rows() + extra) db->execute(sql);
    db->setVersion(1);
    db->close();
}

// Runs the ladder's steps up to `version` on the file, in one open, as the application's
// upgrade does but without the trigger work; the file then records `version`.
inline void migrateTo(const QString& path, int version) {
    SqliteDatabase::OpenSteps steps;
    steps.onConfigure = [](SqliteDatabase& db) { db.execute(QStringLiteral("PRAGMA foreign_keys = OFF")); };
    steps.onUpgrade = [version](SqliteDatabase& db, int oldVersion, int newVersion) {
        MigrationContext context(db, oldVersion, newVersion);
        for (const MigrationStep& step : SqfliteMigrationSteps::all())
            if (oldVersion < step.version && step.version <= version) step.run(context);
        context.commitBatch();
    };
    SqliteDatabase::open(path, version, steps)->close();
}

}  // namespace Version1Database
