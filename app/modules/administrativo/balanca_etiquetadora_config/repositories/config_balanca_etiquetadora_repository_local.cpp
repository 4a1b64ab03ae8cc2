#include "app/modules/administrativo/balanca_etiquetadora_config/repositories/config_balanca_etiquetadora_repository_local.h"

#include "app/shared/sqflite/batch.h"

void ConfigBalancaEtiquetadoraRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_balanca_etiquetadora (
        id_config_balanca_etiquetadora TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        casas_decimais INT NOT NULL,
        habilitado_balanca_etiquetadora INTEGER NOT NULL DEFAULT 0,
        modo_utilizacao INTEGER NOT NULL,
        modelo_balanca_etiquetadora INTEGER NOT NULL
    );)sql"));
}
