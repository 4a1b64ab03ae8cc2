#include "app/modules/administrativo/catalogo_online/repositories/catalogo_cupom_repository_local.h"

#include "app/shared/sqflite/batch.h"

void CatalogoCupomRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_cupom_desconto (
        id_config_cupom_desconto TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        codigo_cupom TEXT NOT NULL,
        tipo_aplicacao_cupom INTEGER DEFAULT 2,
        desconto_percentual INTEGER NOT NULL DEFAULT 0,
        valor_desconto REAL,
        habilitar_prazo_validade INTEGER NOT NULL DEFAULT 0,
        habilitar_valor_minimo INTEGER NOT NULL DEFAULT 0,
        habilitar_limite_uso_geral INTEGER NOT NULL DEFAULT 0,
        habilitar_limite_uso_cliente INTEGER NOT NULL DEFAULT 0,
        data_inicio_validade TEXT,
        data_termino_validade TEXT,
        valor_minimo REAL,
        limite_uso_geral INTEGER,
        limite_uso_cliente INTEGER,
        quantidade_uso_cupom INTEGER,
        descricao_cupom TEXT,
        formas_pagamento_cupom TEXT NOT NULL DEFAULT '[0, 1, 2]'
    );)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE UNIQUE INDEX IF NOT EXISTS idx_codigo_cupom ON config_cupom_desconto (codigo_cupom) WHERE data_hora_deletado IS NULL;)sql"));
}
