#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"

void SangriaRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE sangria (\n"
        "  id_sangria TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  valor REAL NOT NULL,\n"
        "  id_dispositivo TEXT NOT NULL,\n"
        "  motivo_exclusao TEXT,\n"
        "  observacao TEXT,\n"
        "  id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE\n"
        ")"));
}
