#include "app/modules/pdv/submodules/cupom_troca/repositories/cupom_de_troca_repository.h"

#include "app/shared/sqflite/batch.h"

void CupomDeTrocaRepository::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE cupom_troca (
        id_cupom_troca TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        codigo_barras TEXT NOT NULL,
        codigo_cupom INTEGER NOT NULL,
        quantidade REAL NOT NULL,
        id_dispositivo TEXT,
        id_venda_item TEXT NOT NULL REFERENCES venda_item(id_venda_item) ON UPDATE CASCADE
    );)sql"));
}
