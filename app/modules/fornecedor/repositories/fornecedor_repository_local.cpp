#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"

#include "app/shared/sqflite/batch.h"

void FornecedorRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE fornecedor (
        id_fornecedor TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        razao_social TEXT NOT NULL,
        nome_fantasia TEXT NOT NULL,
        cpf_cnpj TEXT NOT NULL,
        inscricao_estadual TEXT,
        fone TEXT,
        logradouro TEXT,
        numero TEXT,
        cep TEXT,
        complemento TEXT,
        bairro TEXT,
        id_cidade TEXT REFERENCES cidade(id_cidade) ON UPDATE CASCADE
    );)sql"));
}

void FornecedorRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER fornecedor_insert_validate BEFORE INSERT ON fornecedor
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um fornecedor cadastrado com este CPF/CNPJ.') WHERE EXISTS (
            SELECT 1 FROM fornecedor WHERE data_hora_deletado IS NULL AND TRIM(cpf_cnpj) = TRIM(new.cpf_cnpj)
                AND TRIM(inscricao_estadual) = TRIM(new.inscricao_estadual));
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER fornecedor_update_validate BEFORE UPDATE ON fornecedor
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um fornecedor cadastrado com este CPF/CNPJ.') WHERE EXISTS (
            SELECT 1 FROM fornecedor WHERE data_hora_deletado IS NULL AND TRIM(cpf_cnpj) = TRIM(new.cpf_cnpj)
                AND TRIM(inscricao_estadual) = TRIM(new.inscricao_estadual) AND id_fornecedor <> new.id_fornecedor);
    END;)sql"));
}
