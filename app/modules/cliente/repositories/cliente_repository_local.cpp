#include "app/modules/cliente/repositories/cliente_repository_local.h"

void ClienteRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE cliente (\n"
        "  id_cliente TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  email TEXT,\n"
        "  cnpj TEXT,\n"
        "  cpf TEXT,\n"
        "  rg TEXT,\n"
        "  fone TEXT,\n"
        "  inscricao_estadual TEXT\n"
        ")"));
}

void ClienteRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER cliente_insert_validate BEFORE INSERT ON cliente
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT CASE
            WHEN new.cpf IS NOT NULL AND EXISTS (SELECT 1 FROM cliente WHERE data_hora_deletado IS NULL
                AND cpf = new.cpf AND TRIM(nome) = TRIM(new.nome))
            THEN RAISE(ABORT, 'Já existe um cliente cadastrado com este nome e CPF.')
            WHEN new.cnpj IS NOT NULL AND EXISTS (SELECT 1 FROM cliente WHERE data_hora_deletado IS NULL
                AND cnpj = new.cnpj AND TRIM(nome) = TRIM(new.nome))
            THEN RAISE(ABORT, 'Já existe um cliente cadastrado com este nome e CNPJ.')
            WHEN new.inscricao_estadual IS NOT NULL AND TRIM(new.inscricao_estadual) <> ''
                AND EXISTS (SELECT 1 FROM cliente WHERE data_hora_deletado IS NULL
                    AND TRIM(inscricao_estadual) = TRIM(new.inscricao_estadual))
            THEN RAISE(ABORT, 'Já existe um cliente cadastrado com essa Inscrição Estadual.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER cliente_update_validate AFTER UPDATE ON cliente
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT CASE
            WHEN new.cpf IS NOT NULL AND EXISTS (SELECT 1 FROM cliente WHERE data_hora_deletado IS NULL
                AND id_cliente <> new.id_cliente AND cpf = new.cpf AND TRIM(nome) = TRIM(new.nome))
            THEN RAISE(ABORT, 'Já existe um cliente cadastrado com este nome e CPF.')
            WHEN new.cnpj IS NOT NULL AND EXISTS (SELECT 1 FROM cliente WHERE data_hora_deletado IS NULL
                AND id_cliente <> new.id_cliente AND cnpj = new.cnpj AND TRIM(nome) = TRIM(new.nome))
            THEN RAISE(ABORT, 'Já existe um cliente cadastrado com este nome e CNPJ.')
            WHEN new.inscricao_estadual IS NOT NULL AND TRIM(new.inscricao_estadual) <> ''
                AND EXISTS (SELECT 1 FROM cliente WHERE data_hora_deletado IS NULL
                    AND id_cliente <> new.id_cliente
                    AND TRIM(inscricao_estadual) = TRIM(new.inscricao_estadual))
            THEN RAISE(ABORT, 'Já existe um cliente cadastrado com essa Inscrição Estadual.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS cliente_nao_deletar_com_venda BEFORE UPDATE ON cliente
    WHEN old.data_hora_deletado IS NULL AND new.data_hora_deletado IS NOT NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível excluir este cliente, pois existem negociações vinculadas a ele.')
        WHERE EXISTS (SELECT 1 FROM venda WHERE data_hora_deletado IS NULL AND id_cliente = new.id_cliente);
    END;)sql"));
}
