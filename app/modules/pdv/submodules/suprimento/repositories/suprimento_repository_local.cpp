#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"

void SuprimentoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE suprimento (\n"
        "  id_suprimento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  valor REAL NOT NULL,\n"
        "  id_dispositivo TEXT NOT NULL,\n"
        "  motivo_exclusao TEXT,\n"
        "  observacao TEXT,\n"
        "  id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE\n"
        ")"));
}

void SuprimentoRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER suprimento_delete_validate BEFORE UPDATE OF data_hora_deletado ON suprimento
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        SELECT CASE
            WHEN old.id_dispositivo IS NOT new.id_dispositivo
            THEN RAISE(ABORT, 'Não é possível excluir um suprimento de outro dispositivo.')
            WHEN new.data_hora_criado < (SELECT MAX(data_abertura) FROM fechamento_caixa
                WHERE id_dispositivo = new.id_dispositivo)
            THEN RAISE(ABORT, 'Não é possível excluir um suprimento de um caixa já fechado.')
        END;
    END;)sql"));
}
