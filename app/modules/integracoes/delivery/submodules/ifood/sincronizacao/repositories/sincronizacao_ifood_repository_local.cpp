#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/repositories/sincronizacao_ifood_repository_local.h"

void SincronizacaoIFoodRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE sincronizacao_ifood (\n"
        "  id_sincronizacao_ifood INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
        "  nome_entidade TEXT NOT NULL,\n"
        "  id_entidade TEXT NOT NULL\n"
        ")"));
}
