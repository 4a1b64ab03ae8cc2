#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"

void PixConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE config_pix (\n"
        "  id_config_pix TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  chave_pix TEXT,\n"
        "  cidade TEXT,\n"
        "  titular_conta TEXT,\n"
        "  descricao TEXT,\n"
        "  caixa_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  catalogo_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  tipo_chave INTEGER NOT NULL\n"
        ")"));
}
