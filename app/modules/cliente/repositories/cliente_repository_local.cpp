/*
 * Keeps customers in a SQLite table and reads them back as records, with or without their
 * addresses. The schema methods queue the table, its document indexes and the triggers that refuse
 * duplicates and guard deletion, so part of the rules lives in the database and part in
 * `validate`. Full reads go through `getFull`, which queries the customers first and then attaches
 * the addresses fetched from the address repository. The CPF/CNPJ lookup and the simple list run
 * their own SQL and return customers without addresses. Deletion is a mark in
 * `data_hora_deletado`, which the queries and triggers here test to leave deleted customers out.
 */
#include "app/modules/cliente/repositories/cliente_repository_local.h"

#include <QHash>

#include "app/shared/repositories/cpf_cnpj_sem_mascara.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace cliente_repository_local {

// A stored CPF or CNPJ as letters and digits, whatever mask it was typed with.
QString semMascara(const QString& coluna) { return CpfCnpjSemMascara::sql(coluna); }

// Customers by name; the id keeps equal names in a stable order.
const QString kOrdemPorNome = QStringLiteral("ORDER BY nome, id_cliente");

}  // namespace cliente_repository_local

// The base class is initialised before the member, so it copies the shared pointer first and the
// move comes afterwards. Both then share the same address repository.
ClienteRepositoryLocal::ClienteRepositoryLocal(std::shared_ptr<const ClienteEnderecoRepository> enderecos)
    : ParentTableRepositoryLocal({enderecos}), enderecos_(std::move(enderecos)) {}

void ClienteRepositoryLocal::create(Batch& batch) const {
    // No uniqueness is declared beyond the id, because duplicates depend on the name and on the
    // deletion mark; the triggers check them instead.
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
    createDocumentIndexes(batch);
}

// `IF NOT EXISTS` lets this run again on a database that already has the indexes. Both values go
// into one `arg` call, so a `%` sequence inside the SQL expression would not be taken for a
// placeholder.
void ClienteRepositoryLocal::createDocumentIndexes(Batch& batch) {
    using namespace cliente_repository_local;
    // Over the very expressions `getByCpfCnpj` compares, which is what lets SQLite use them.
    for (const QString& coluna : {QStringLiteral("cpf"), QStringLiteral("cnpj")})
        batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_cliente_%1_sem_mascara ON cliente (%2)")
                          .arg(coluna, semMascara(coluna)));
}

void ClienteRepositoryLocal::createTrigger(Batch& batch) const {
    // Runs before the row is stored, so no match can be the new row itself and the id needs no
    // test. `CASE` stops at the first match, so a repeated name and CPF is reported ahead of a
    // repeated state registration. The same CPF under another name passes: with "Ana" stored, "
    // Ana " with that CPF is refused but "Bia" is accepted. An active row in `base_centralizada`
    // turns the whole check off.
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
    // Runs after the change, when the table already holds the new values, so `id_cliente <>
    // new.id_cliente` is what keeps a customer from clashing with itself. `ABORT` undoes the
    // update. Clearing the deletion mark is checked too, while setting it is not. Unlike the
    // insert check, this one does not look at `base_centralizada`.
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
    // Fires only when the deletion mark goes from null to a value, so editing an already deleted
    // customer passes. Sales that are themselves deleted do not hold the customer back.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS cliente_nao_deletar_com_venda BEFORE UPDATE ON cliente
    WHEN old.data_hora_deletado IS NULL AND new.data_hora_deletado IS NOT NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível excluir este cliente, pois existem negociações vinculadas a ele.')
        WHERE EXISTS (SELECT 1 FROM venda WHERE data_hora_deletado IS NULL AND id_cliente = new.id_cliente);
    END;)sql"));
}

// Throws at the first broken rule, with a message for the user; the flag is ignored.
void ClienteRepositoryLocal::validate(const ClienteDto& cliente, bool) const {
    if (cliente.nome.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome do cliente."));
    if (!cliente.cnpj.trimmed().isEmpty() && !cliente.rg.trimmed().isEmpty())
        throw AppException(QStringLiteral("Pessoa jurídica não pode possuir RG."));
    // The address table would refuse it too, but only in SQLite's English and after the
    // customer row was written.
    for (const ClienteEnderecoDto& endereco : cliente.clienteEnderecos) {
        // An address without a base counts as not deleted, so it needs a city. Deleted addresses
        // are exempt.
        const bool deletado = endereco.base && endereco.base->isDeleted();
        if (!deletado && (!endereco.endereco.cidade || !endereco.endereco.cidade->base))
            throw AppException(QStringLiteral("Informe a cidade do endereço \"%1\".").arg(endereco.nome.trimmed()));
    }
}

ClienteDto ClienteRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ClienteDto cliente;
    cliente.base = baseFromMap(row);
    cliente.nome = text(row, QStringLiteral("nome"));
    cliente.cpf = text(row, QStringLiteral("cpf"));
    cliente.cnpj = text(row, QStringLiteral("cnpj"));
    cliente.rg = text(row, QStringLiteral("rg"));
    cliente.inscricaoEstadual = text(row, QStringLiteral("inscricao_estadual"));
    cliente.fone = text(row, QStringLiteral("fone"));
    cliente.email = text(row, QStringLiteral("email"));
    return cliente;
}

ColumnMap ClienteRepositoryLocal::toMap(const ClienteDto& record) const { return toRow(record).toMap(); }

ColumnRow ClienteRepositoryLocal::toRow(const ClienteDto& record) const {
    using namespace ColumnValues;
    // The table has eleven columns: the seven inserted below, plus the id and the three dates. A
    // new column has to be added in `create`, `fromMap` and here together.
    ColumnRow row = baseToRow(record.base, 11);
    row.insert(QStringLiteral("nome"), fromText(record.nome));
    row.insert(QStringLiteral("email"), fromText(record.email));
    row.insert(QStringLiteral("cnpj"), fromText(record.cnpj));
    row.insert(QStringLiteral("cpf"), fromText(record.cpf));
    row.insert(QStringLiteral("rg"), fromText(record.rg));
    row.insert(QStringLiteral("fone"), fromText(record.fone));
    row.insert(QStringLiteral("inscricao_estadual"), fromText(record.inscricaoEstadual));
    return row;
}

QList<ClienteDto> ClienteRepositoryLocal::getFull(const ReadOptions<ClienteDto>& options) const {
    // The addresses of every customer read come in one query, so the caller's test runs
    // once they are there.
    ReadOptions<ClienteDto> leitura = options;
    // Left in place, the test would see customers whose address list is still empty.
    leitura.test = nullptr;
    if (leitura.orderBy.isEmpty()) leitura.orderBy = QStringLiteral("nome, id_cliente");
    QList<ClienteDto> clientes = comEnderecos(queryRecords(leitura), options.deleted, options.txn);
    if (options.test) clientes.removeIf([&](const ClienteDto& cliente) { return !options.test(cliente); });
    return clientes;
}

// Takes the list by value and returns it with addresses filled in. Every customer must have a
// base, since its id is read without a check.
QList<ClienteDto> ClienteRepositoryLocal::comEnderecos(QList<ClienteDto> clientes, bool deleted,
                                                       DatabaseExecutor* txn) const {
    QStringList ids;
    QHash<QString, qsizetype> posicao;
    for (qsizetype i = 0; i < clientes.size(); ++i) {
        const QString& id = clientes[i].base->id;
        ids << id;
        // Positions stay valid because the list is neither reordered nor resized before the
        // addresses are handed out.
        posicao.insert(id, i);
    }
    for (ClienteEnderecoDto& endereco : enderecos_->getByClientes(ids, deleted, txn)) {
        const auto dono = posicao.constFind(endereco.idCliente);
        // An address whose customer is not in the list is dropped.
        if (dono != posicao.constEnd()) clientes[*dono].clienteEnderecos << std::move(endereco);
    }
    return clientes;
}

QList<ClienteDto> ClienteRepositoryLocal::getByTelefone(const QString& digitos, int limite) const {
    ReadOptions<ClienteDto> options;
    // The stored phone without "(", ")", "-" and blanks holds the digits (sqflite_funcoes.h);
    // no digits match every customer with a phone.
    options.where = QStringLiteral("TRIM(fone) <> '' AND fone_contem(fone, ?) = 1");
    options.whereArgs = {digitos};
    options.limit = limite;
    return getFull(options);
}

// `?1` is used twice, so a single argument serves both columns. The parentheses matter: `AND`
// binds tighter than `OR`, and without them a deleted customer could match by CNPJ. When several
// customers share a document, the first by name wins.
QString ClienteRepositoryLocal::consultaPorCpfCnpj() {
    using namespace cliente_repository_local;
    return QStringLiteral("SELECT * FROM cliente WHERE data_hora_deletado IS NULL AND (") + semMascara(QStringLiteral("cpf")) +
           QStringLiteral(" = ?1 OR ") + semMascara(QStringLiteral("cnpj")) + QStringLiteral(" = ?1) ") + kOrdemPorNome +
           QStringLiteral(" LIMIT 1");
}

// Only the stored side is stripped, so `digitos` must arrive without a mask: "12345678909" finds a
// stored "123.456.789-09", but the masked form would not.
std::optional<ClienteDto> ClienteRepositoryLocal::getByCpfCnpj(const QString& digitos) const {
    const QList<SqlRow> rows = database()->rawQuery(consultaPorCpfCnpj(), {digitos});
    if (rows.isEmpty()) return std::nullopt;
    return fromMap(rows.first());
}

QList<ClienteSimplesDto> ClienteRepositoryLocal::getAllSimple() const {
    using namespace ColumnValues;
    using namespace cliente_repository_local;
    // The id and date columns are selected for `baseFromMap`; the rest are just the fields copied
    // below.
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT id_cliente, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao, nome, cnpj, "
                       "cpf, fone FROM cliente WHERE data_hora_deletado IS NULL ") +
        kOrdemPorNome);
    QList<ClienteSimplesDto> clientes;
    clientes.reserve(rows.size());
    for (const SqlRow& row : rows) {
        ClienteSimplesDto cliente;
        cliente.base = baseFromMap(row);
        cliente.nome = text(row, QStringLiteral("nome"));
        cliente.cnpj = text(row, QStringLiteral("cnpj"));
        cliente.cpf = text(row, QStringLiteral("cpf"));
        cliente.fone = text(row, QStringLiteral("fone"));
        clientes << std::move(cliente);
    }
    return clientes;
}
