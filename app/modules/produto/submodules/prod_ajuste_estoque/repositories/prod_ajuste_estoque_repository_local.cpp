#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"

void ProdAjusteEstoqueRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_ajuste_estoque (\n"
        "  id_prod_ajuste_estoque TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  id_dispositivo TEXT NOT NULL DEFAULT '00000000-0000-0000-0000-000000000000',\n"
        "  qtd_ajuste DOUBLE NOT NULL,\n"
        "  id_entrada TEXT REFERENCES entrada(id_entrada) ON UPDATE CASCADE\n"
        ")"));
}
