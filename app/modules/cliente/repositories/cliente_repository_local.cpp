#include "app/modules/cliente/repositories/cliente_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_executor.h"

namespace cliente_repository_local {

// A stored CPF or CNPJ as letters and digits, whatever mask it was typed with.
QString semMascara(const QString& coluna) {
    return QStringLiteral("REPLACE(REPLACE(REPLACE(REPLACE(COALESCE(%1, ''), '.', ''), '-', ''), '/', ''), ' ', '')").arg(coluna);
}

}  // namespace cliente_repository_local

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

std::optional<ClienteDto> ClienteRepositoryLocal::getByCpfCnpj(DatabaseExecutor& db, const QString& digitos) {
    using namespace cliente_repository_local;
    const QList<SqlRow> rows = db.rawQuery(QStringLiteral("SELECT * FROM cliente WHERE data_hora_deletado IS NULL AND (") +
                                               semMascara(QStringLiteral("cpf")) + QStringLiteral(" = ?1 OR ") +
                                               semMascara(QStringLiteral("cnpj")) +
                                               QStringLiteral(" = ?1) ORDER BY data_hora_criado, id_cliente LIMIT 1"),
                                           {digitos});
    if (rows.isEmpty()) return std::nullopt;
    using namespace ColumnValues;
    const SqlRow& row = rows.first();
    ClienteDto cliente;
    BaseDtoFields base;
    base.id = text(row, QStringLiteral("id_cliente"));
    base.dataHoraCriado = dateTime(row, QStringLiteral("data_hora_criado"));
    base.dataHoraUltimaAlteracao = dateTime(row, QStringLiteral("data_hora_ultima_alteracao"));
    cliente.base = base;
    cliente.nome = text(row, QStringLiteral("nome"));
    cliente.cpf = text(row, QStringLiteral("cpf"));
    cliente.cnpj = text(row, QStringLiteral("cnpj"));
    cliente.rg = text(row, QStringLiteral("rg"));
    cliente.inscricaoEstadual = text(row, QStringLiteral("inscricao_estadual"));
    cliente.fone = text(row, QStringLiteral("fone"));
    cliente.email = text(row, QStringLiteral("email"));
    return cliente;
}

bool ClienteRepositoryLocal::atualizarCpfCnpj(DatabaseExecutor& db, const QString& idCliente, const QString& documento,
                                              bool cpf) {
    using namespace ColumnValues;
    // The change is stamped as every record's is (not while the central server owns the time).
    BaseDtoFields alteracao;
    alteracao.changeDataHoraUltimaAlteracao();
    return db.execute(QStringLiteral("UPDATE cliente SET ") + (cpf ? QStringLiteral("cpf") : QStringLiteral("cnpj")) +
                          QStringLiteral(" = ?, data_hora_ultima_alteracao = COALESCE(?, data_hora_ultima_alteracao) "
                                         "WHERE id_cliente = ? AND data_hora_deletado IS NULL"),
                      {documento, fromDateTime(alteracao.dataHoraUltimaAlteracao), idCliente}) > 0;
}
