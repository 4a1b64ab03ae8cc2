#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"

#include "app/shared/sqflite/batch.h"

void TaxaServicoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE taxa_servico (
        id_taxa_servico TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        nome TEXT NOT NULL,
        tipo INTEGER NOT NULL,
        valor REAL NOT NULL DEFAULT 0,
        obrigatoria INTEGER NOT NULL DEFAULT 0,
        gorjeta INTEGER NOT NULL DEFAULT 0
    );)sql"));
}
