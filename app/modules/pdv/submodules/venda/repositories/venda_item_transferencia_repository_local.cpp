#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"

#include "app/shared/sqflite/batch.h"

void VendaItemTransferenciaRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_item_transferencia (
        id_venda_item_transferencia TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_venda_original TEXT NOT NULL,
        id_venda_item TEXT NOT NULL REFERENCES venda_item(id_venda_item) ON UPDATE CASCADE,
        data_hora_abertura_venda_original TEXT NOT NULL,
        qtd REAL NOT NULL,
        operacao INTEGER NOT NULL
    );)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE INDEX idx_venda_item_transferencia_id_venda_item ON venda_item_transferencia (id_venda_item);)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE INDEX IF NOT EXISTS idx_venda_item_transferencia_id_venda_original ON venda_item_transferencia (id_venda_original);)sql"));
}
