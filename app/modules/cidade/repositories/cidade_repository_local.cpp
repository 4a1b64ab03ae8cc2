#include "app/modules/cidade/repositories/cidade_repository_local.h"

void CidadeRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE cidade (\n"
        "  id_cidade TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  codigo_cidade INTEGER NOT NULL,\n"
        "  descricao TEXT NOT NULL,\n"
        "  sigla_estado TEXT NOT NULL\n"
        ")"));
}

void CidadeRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER cidade_insert_validate BEFORE INSERT ON cidade
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM cidade WHERE data_hora_deletado IS NULL
                AND TRIM(descricao) = TRIM(new.descricao) AND sigla_estado = new.sigla_estado)
            THEN RAISE(ABORT, 'Já existe uma cidade cadastrada com esta descrição para este estado.')
            WHEN EXISTS (SELECT 1 FROM cidade WHERE data_hora_deletado IS NULL
                AND codigo_cidade = new.codigo_cidade)
            THEN RAISE(ABORT, 'Já existe uma cidade cadastrada com este código IBGE.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER cidade_update_validate AFTER UPDATE ON cidade
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM cidade WHERE data_hora_deletado IS NULL AND id_cidade <> new.id_cidade
                AND TRIM(descricao) = TRIM(new.descricao) AND sigla_estado = new.sigla_estado)
            THEN RAISE(ABORT, 'Já existe uma cidade cadastrada com esta descrição para este estado.')
            WHEN EXISTS (SELECT 1 FROM cidade WHERE data_hora_deletado IS NULL AND id_cidade <> new.id_cidade
                AND codigo_cidade = new.codigo_cidade)
            THEN RAISE(ABORT, 'Já existe uma cidade cadastrada com este código IBGE.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER cidade_delete_validate AFTER UPDATE OF data_hora_deletado ON cidade
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM cliente_endereco WHERE data_hora_deletado IS NULL
                AND id_cidade = new.id_cidade)
            THEN RAISE(ABORT, 'Há cliente(s) utilizando esta cidade.')
            WHEN EXISTS (SELECT 1 FROM dados_empresa WHERE data_hora_deletado IS NULL
                AND id_cidade = new.id_cidade)
            THEN RAISE(ABORT, 'A empresa está utilizando esta cidade.')
        END;
    END;)sql"));
}
