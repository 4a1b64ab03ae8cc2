/*
 * Keeps the suppliers in one SQLite table, with the address spread over its columns and the city
 * held by id. On a read, fromMap builds the record with a city that has only its id, and
 * fillRelated then swaps that for the live city; toMap is the way back. Missing required texts are
 * refused by validate, and duplicates by the table's triggers. Deletion is a timestamp on the row,
 * so uniqueness and lookups look at live rows only.
 */
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"

#include "app/shared/repositories/cpf_cnpj_sem_mascara.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

// NOT NULL still lets an empty text through, so blank names and documents are left to validate. ON
// UPDATE CASCADE makes the suppliers follow a city whose id changes.
void FornecedorRepositoryLocal::create(Batch& batch) const {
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

// The pair of CPF/CNPJ and registration is unique among live rows only, so a deleted supplier's
// pair can be used again. TRIM ignores outer blanks: " 11444777000161 " with " 123" collides with
// 11444777000161 and 123, while registration 456 under the same document is accepted.
void FornecedorRepositoryLocal::createTrigger(Batch& batch) const {
    // A NULL state registration never collides: peers may hold such rows.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER fornecedor_insert_validate BEFORE INSERT ON fornecedor
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um fornecedor cadastrado com este CPF/CNPJ.') WHERE EXISTS (
            SELECT 1 FROM fornecedor WHERE data_hora_deletado IS NULL AND TRIM(cpf_cnpj) = TRIM(new.cpf_cnpj)
                AND TRIM(inscricao_estadual) = TRIM(new.inscricao_estadual));
    END;)sql"));
    // The row's own id is left out, or an update that keeps its document and registration would
    // collide with itself. Stamping a deletion skips the check, while clearing the deletion time
    // goes through it again.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER fornecedor_update_validate BEFORE UPDATE ON fornecedor
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um fornecedor cadastrado com este CPF/CNPJ.') WHERE EXISTS (
            SELECT 1 FROM fornecedor WHERE data_hora_deletado IS NULL AND TRIM(cpf_cnpj) = TRIM(new.cpf_cnpj)
                AND TRIM(inscricao_estadual) = TRIM(new.inscricao_estadual) AND id_fornecedor <> new.id_fornecedor);
    END;)sql"));
}

FornecedorDto FornecedorRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    FornecedorDto fornecedor;
    fornecedor.base = baseFromMap(row);
    fornecedor.razaoSocial = text(row, QStringLiteral("razao_social"));
    fornecedor.nomeFantasia = text(row, QStringLiteral("nome_fantasia"));
    fornecedor.cpfCnpj = text(row, QStringLiteral("cpf_cnpj"));
    fornecedor.inscricaoEstadual = text(row, QStringLiteral("inscricao_estadual"));
    fornecedor.fone = text(row, QStringLiteral("fone"));
    EnderecoDto endereco;
    endereco.logradouro = text(row, QStringLiteral("logradouro"));
    endereco.numero = text(row, QStringLiteral("numero"));
    endereco.cep = text(row, QStringLiteral("cep"));
    endereco.complemento = text(row, QStringLiteral("complemento"));
    endereco.bairro = text(row, QStringLiteral("bairro"));
    // The city's id, until fillRelated reads the live city it names.
    if (const QString idCidade = text(row, QStringLiteral("id_cidade")); !idCidade.isEmpty()) {
        endereco.cidade.emplace();
        endereco.cidade->base = BaseDtoFields{idCidade, {}, {}, {}};
    }
    // The address is set even when all its columns are empty. fillRelated relies on this, as it
    // dereferences the address without a check.
    fornecedor.endereco = std::move(endereco);
    return fornecedor;
}

ColumnMap FornecedorRepositoryLocal::toMap(const FornecedorDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("razao_social"), fromText(record.razaoSocial));
    map.insert(QStringLiteral("nome_fantasia"), fromText(record.nomeFantasia));
    map.insert(QStringLiteral("cpf_cnpj"), fromText(record.cpfCnpj));
    map.insert(QStringLiteral("inscricao_estadual"), fromText(record.inscricaoEstadual));
    map.insert(QStringLiteral("fone"), fromText(record.fone));
    // A record without an address is mapped like one with an empty address: its columns stay in
    // the map instead of being left out.
    const EnderecoDto endereco = record.endereco.value_or(EnderecoDto{});
    map.insert(QStringLiteral("logradouro"), fromText(endereco.logradouro));
    map.insert(QStringLiteral("numero"), fromText(endereco.numero));
    map.insert(QStringLiteral("cep"), fromText(endereco.cep));
    map.insert(QStringLiteral("complemento"), fromText(endereco.complemento));
    map.insert(QStringLiteral("bairro"), fromText(endereco.bairro));
    // Only the city's id is written, as its name and state belong to the city table. No city, or
    // one without base fields, gives NULL.
    map.insert(QStringLiteral("id_cidade"),
               endereco.cidade && endereco.cidade->base ? fromId(endereco.cidade->base->id) : QVariant());
    return map;
}

// The flag is ignored, so the same checks apply with or without tolerance. The document is tested
// after its mask is removed: "../-" counts as missing, while "1" passes, because whether a number
// is a valid CPF/CNPJ is not checked here.
void FornecedorRepositoryLocal::validate(const FornecedorDto& fornecedor, bool) const {
    if (fornecedor.nomeFantasia.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome fantasia do fornecedor."));
    if (fornecedor.razaoSocial.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe a razão social do fornecedor."));
    if (StringExtension::removerMaskCpfCnpj(fornecedor.cpfCnpj).isEmpty())
        throw AppException(QStringLiteral("Informe o CPF/CNPJ do fornecedor."));
}

void FornecedorRepositoryLocal::fillRelated(FornecedorDto& fornecedor, DatabaseExecutor* txn) const {
    std::optional<CidadeDto>& cidade = fornecedor.endereco->cidade;
    // The id is read from the placeholder city before the result replaces it. A deleted city
    // yields nothing, which leaves the supplier without a city although its row keeps the id.
    if (cidade) cidade = cidades_->getById(cidade->base->id, txn);
}

// The registration plays no part here, so several live suppliers can match one document. The limit
// of one together with getFull's default order picks the oldest of them.
std::optional<FornecedorDto> FornecedorRepositoryLocal::getByCpfCnpj(const QString& cpfCnpj) const {
    // No document names no supplier: a supplier row that came without one must not be taken
    // for every invoice that lacks it.
    if (StringExtension::removerMaskCpfCnpj(cpfCnpj).isEmpty()) return std::nullopt;
    ReadOptions<FornecedorDto> options;
    // Stored masked or bare, a supplier is the same one: an invoice's bare CNPJ finds the
    // supplier typed with its mask.
    options.where = CpfCnpjSemMascara::sql(QStringLiteral("cpf_cnpj")) + QStringLiteral(" = ") +
                    CpfCnpjSemMascara::sql(QStringLiteral("?"));
    // Bound as it came, because the SQL strips the mask from the parameter just as it does from
    // the column.
    options.whereArgs = {cpfCnpj};
    options.limit = 1;
    const QList<FornecedorDto> found = getFull(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<FornecedorDto> FornecedorRepositoryLocal::getFull(const ReadOptions<FornecedorDto>& options) const {
    if (!options.orderBy.isEmpty()) return queryRecords(options);
    ReadOptions<FornecedorDto> oldestFirst = options;
    // The id breaks ties between equal creation times, so repeated reads give the same order and a
    // limit of one picks the same row. SQLite sorts rows with a NULL creation time first.
    oldestFirst.orderBy = QStringLiteral("data_hora_criado, id_fornecedor");
    return queryRecords(oldestFirst);
}
