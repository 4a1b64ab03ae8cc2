#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_produto_repository.h"

#include "app/shared/sqflite/batch.h"

void PesagemAutomaticaProdutoRepository::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE pesagem_automatica_produto (
        id_pesagem_automatica_produto TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_produto_vendido TEXT REFERENCES produto(id_produto) ON DELETE CASCADE,
        id_config_pesagem_automatica TEXT NOT NULL REFERENCES config_pesagem_automatica(id_config_pesagem_automatica) ON UPDATE CASCADE,
        produto_principal INTEGER NOT NULL DEFAULT 0
    );)sql"));
}
