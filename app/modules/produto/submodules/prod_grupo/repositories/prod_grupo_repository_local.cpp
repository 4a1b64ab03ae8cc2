#include "app/modules/produto/submodules/prod_grupo/repositories/prod_grupo_repository_local.h"

#include "app/shared/sqflite/batch.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_utils.h"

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

// The validation triggers stand aside while the centralised base is active: the central
// server owns these rules then.
void ProdGrupoRepositoryLocal::createTrigger(Batch& batch) {
    SQFliteUtils::adicionarTriggersDescricaoUnica(batch, QStringLiteral("prod_grupo"), QStringLiteral("id_prod_grupo"),
                                                  QStringLiteral("Já existe um grupo cadastrado com esta descrição."));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_grupo_delete_validate AFTER UPDATE OF data_hora_deletado ON prod_grupo
    WHEN new.data_hora_deletado IS NOT NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Há produto(s) utilizando este grupo.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL
            AND id_prod_grupo = new.id_prod_grupo);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_grupo_sincronizacao_ifood_update
    AFTER UPDATE OF data_hora_ultima_alteracao, data_hora_deletado ON prod_grupo
    WHEN EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 0)
        AND NOT EXISTS (SELECT 1 FROM sincronizacao_ifood WHERE nome_entidade = 'prod_grupo'
            AND id_entidade = new.id_prod_grupo)
        AND (NOT (new.data_hora_deletado IS NULL AND old.id_prod_grupo_ifood IS NULL
                AND new.id_prod_grupo_ifood IS NOT NULL)
            OR old.id_prod_grupo_ifood IS NOT NULL)
    BEGIN
        INSERT INTO sincronizacao_ifood (id_entidade, nome_entidade)
        SELECT DISTINCT new.id_prod_grupo, 'prod_grupo' FROM produto
        WHERE produto.id_prod_grupo = new.id_prod_grupo AND tipo_produto_composicao = 1
            AND vendido_no_ifood = 1;
    END;)sql"));
}
