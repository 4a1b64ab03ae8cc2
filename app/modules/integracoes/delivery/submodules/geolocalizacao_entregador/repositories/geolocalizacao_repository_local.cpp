#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/repositories/geolocalizacao_repository_local.h"

#include "app/shared/sqflite/batch.h"

void GeolocalizacaoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE geolocalizacao_endereco (
        id_geolocalizacao_endereco TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        logradouro TEXT,
        numero TEXT,
        bairro TEXT,
        cidade TEXT,
        estado TEXT,
        lat DOUBLE,
        lon DOUBLE,
        location_type TEXT
    );)sql"));
}
