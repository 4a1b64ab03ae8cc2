#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"

#include "app/shared/sqflite/batch.h"

void VendaAtendimentoChildRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_atendimento (
        id_venda_atendimento TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,
        id_mesa_config TEXT REFERENCES mesa_config(id_mesa_config) ON UPDATE CASCADE,
        id_comanda_config TEXT REFERENCES comanda_config(id_comanda_config) ON UPDATE CASCADE,
        identificador TEXT,
        em_fechamento INTEGER NOT NULL DEFAULT 0,
        versao INTEGER NOT NULL DEFAULT 1,
        localizacao TEXT
    );)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE INDEX idx_venda_atendimento_id_venda ON venda_atendimento(id_venda);)sql"));
}
