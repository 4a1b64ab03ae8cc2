#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"

void FechamentoCaixaRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE fechamento_caixa (\n"
        "  id_fechamento_caixa TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_abertura TEXT NOT NULL,\n"
        "  data_fechamento TEXT,\n"
        "  id_dispositivo TEXT NOT NULL\n"
        ")"));
}
