#include "app/modules/administrativo/operadores/submodules/login/repositories/login_repository_local.h"

void LoginRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE login (\n"
        "  id_login TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  id_operador TEXT NOT NULL REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  senha TEXT NOT NULL\n"
        ")"));
}
