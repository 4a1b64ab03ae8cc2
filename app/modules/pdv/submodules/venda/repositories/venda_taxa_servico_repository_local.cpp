#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"

#include "app/shared/sqflite/batch.h"

void VendaTaxaServicoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_taxa_servico (
        id_venda_taxa_servico TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,
        id_taxa_servico TEXT NOT NULL REFERENCES taxa_servico(id_taxa_servico) ON UPDATE CASCADE,
        nome TEXT NOT NULL,
        tipo INTEGER NOT NULL,
        valor REAL NOT NULL DEFAULT 0,
        valor_total REAL NOT NULL DEFAULT 0,
        obrigatoria INTEGER NOT NULL DEFAULT 0,
        gorjeta INTEGER NOT NULL DEFAULT 0,
        selecionada INTEGER NOT NULL DEFAULT 0
    );)sql"));
}
