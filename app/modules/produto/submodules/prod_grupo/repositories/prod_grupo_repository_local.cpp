#include "app/modules/produto/submodules/prod_grupo/repositories/prod_grupo_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"

void ProdGrupoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_grupo (\n"
        "  id_prod_grupo TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  descricao TEXT NOT NULL,\n"
        "  id_prod_grupo_ifood TEXT\n"
        ")"));
    // The sub-group seed looks this row up by its description, so it must come first.
    batch.execute(QStringLiteral("INSERT INTO prod_grupo (id_prod_grupo, data_hora_criado, descricao) VALUES (?, ?, ?);"),
                  {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now()), QStringLiteral("Geral")});
}
