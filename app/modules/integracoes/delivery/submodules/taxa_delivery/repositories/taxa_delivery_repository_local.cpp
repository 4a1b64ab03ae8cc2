#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"

void TaxaDeliveryRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE taxa_delivery (\n"
        "  id_taxa_delivery TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  valor REAL NOT NULL DEFAULT 0\n"
        ")"));
}
