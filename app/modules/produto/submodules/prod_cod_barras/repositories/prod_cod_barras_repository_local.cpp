#include "app/modules/produto/submodules/prod_cod_barras/repositories/prod_cod_barras_repository_local.h"

void ProdCodBarrasRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_cod_barras (\n"
        "  id_prod_cod_barras TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  codigo_barra TEXT NOT NULL,\n"
        "  id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE\n"
        ")"));
    // Products are found by code among the live barcodes only.
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_prod_cod_barras ON prod_cod_barras (codigo_barra) "
                                 "WHERE data_hora_deletado IS NULL;"));
}
