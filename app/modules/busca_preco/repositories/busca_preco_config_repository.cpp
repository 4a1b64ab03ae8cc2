#include "app/modules/busca_preco/repositories/busca_preco_config_repository.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"

void BuscaPrecoConfigRepository::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE busca_preco_config (
        id_busca_preco_config TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        senha TEXT NOT NULL
    );)sql"));
}

BuscaPrecoConfigDto BuscaPrecoConfigRepository::fromMap(const SqlRow& row) const {
    BuscaPrecoConfigDto record;
    record.base = baseFromMap(row);
    record.senha = AplicativoVinculadoEncrypterAes::decryptArmazenada(ColumnValues::text(row, QStringLiteral("senha")));
    return record;
}

ColumnMap BuscaPrecoConfigRepository::toMap(const BuscaPrecoConfigDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("senha"), AplicativoVinculadoEncrypterAes::encrypt(record.senha));
    return map;
}
