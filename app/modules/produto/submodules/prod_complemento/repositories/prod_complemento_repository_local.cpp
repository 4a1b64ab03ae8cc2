#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"

void ProdComplementoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_complemento (\n"
        "  id_prod_complemento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  limite_minimo REAL DEFAULT 1,\n"
        "  limite_maximo REAL DEFAULT 1,\n"
        "  id_prod_subgrupo TEXT NOT NULL REFERENCES prod_subgrupo(id_prod_subgrupo) ON UPDATE CASCADE,\n"
        "  id_prod_complemento_ifood TEXT,\n"
        "  tipo_complemento INTEGER NOT NULL DEFAULT 1\n"
        ")"));
}
