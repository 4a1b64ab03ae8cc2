#include "app/modules/cliente/repositories/cliente_repository_local.h"

void ClienteRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE cliente (\n"
        "  id_cliente TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  email TEXT,\n"
        "  cnpj TEXT,\n"
        "  cpf TEXT,\n"
        "  rg TEXT,\n"
        "  fone TEXT,\n"
        "  inscricao_estadual TEXT\n"
        ")"));
}
