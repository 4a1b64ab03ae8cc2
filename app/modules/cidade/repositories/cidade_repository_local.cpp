/*
 * Reads the `cidade` table through ReadOptions queries run by the nested Tabela, which also maps
 * rows to CidadeDto and checks a city before it is written. Deletion is a date in
 * data_hora_deletado, so a deleted row stays in the table. The rules on duplicates and on cities
 * in use live in triggers and so apply to raw SQL too, while the checks in validate() apply only
 * to writes that go through Tabela.
 */
#include "app/modules/cidade/repositories/cidade_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace cidade_repository_local {

// A name as the name lookups compare it: without accents or apostrophes, in lower case.
QString nomeComparavel(const QString& descricao) { return removerAcentos(descricao).remove(QLatin1Char('\'')).toLower(); }

// The first match in the list's order wins, so the caller's query decides between namesakes.
// "Santa Bárbara d'Oeste" and "Santa Barbara dOeste" both compare as "santa barbara doeste".
// Blanks are kept, so "Lages" does not match "Lages ".
std::optional<CidadeDto> primeiraComNome(const QList<CidadeDto>& cidades, const QString& descricao) {
    const QString procurado = nomeComparavel(descricao);
    for (const CidadeDto& cidade : cidades) {
        if (nomeComparavel(cidade.descricao) == procurado) return cidade;
    }
    return std::nullopt;
}

}  // namespace cidade_repository_local

// The table as the shared repository base reads it.
class CidadeRepositoryLocal::Tabela : public SingleTableRepositoryLocal<CidadeDto> {
public:
    QString getTableName() const override { return QStringLiteral("cidade"); }
    void create(Batch& batch) const override { CidadeRepositoryLocal::create(batch); }
    void createTrigger(Batch& batch) const override { CidadeRepositoryLocal::createTrigger(batch); }

    CidadeDto fromMap(const SqlRow& row) const override {
        using namespace ColumnValues;
        CidadeDto dto;
        dto.base = baseFromMap(row);
        // Without an integer in the column the code stays unset; it does not become 0.
        if (const auto codigo = integer(row, QStringLiteral("codigo_cidade"))) dto.codigoCidade = static_cast<int>(*codigo);
        dto.descricao = text(row, QStringLiteral("descricao"));
        dto.siglaEstado = text(row, QStringLiteral("sigla_estado"));
        return dto;
    }

    void validate(const CidadeDto& cidade, bool) const override {
        // A missing code counts as 0 and fails the same range check: 999999 and 10000000 are
        // refused, 1000000 and 9999999 pass. The checks stop at the first failure, so a city
        // lacking both code and name reports the code. Names are not trimmed here, so one made of
        // blanks passes.
        const int codigo = cidade.codigoCidade.value_or(0);
        if (codigo < 1000000 || codigo > 9999999) throw AppException(QStringLiteral("Código IBGE inválido"));
        if (cidade.descricao.isEmpty()) throw AppException(QStringLiteral("Descrição da cidade inválida"));
        if (cidade.siglaEstado.isEmpty()) throw AppException(QStringLiteral("UF inválida"));
    }

    ColumnMap toMap(const CidadeDto& record) const override {
        using namespace ColumnValues;
        ColumnMap map = baseToMap(record.base);
        // An absent code is written as NULL, which the column's NOT NULL would refuse.
        map.insert(QStringLiteral("codigo_cidade"), record.codigoCidade ? QVariant(*record.codigoCidade) : QVariant());
        map.insert(QStringLiteral("descricao"), fromText(record.descricao));
        map.insert(QStringLiteral("sigla_estado"), fromText(record.siglaEstado));
        return map;
    }
};

// Tabela must be fully defined above this point, because the header only declares it.
CidadeRepositoryLocal::CidadeRepositoryLocal() : tabela_(std::make_shared<Tabela>()) {}

CidadeRepositoryLocal::~CidadeRepositoryLocal() = default;

std::optional<CidadeDto> CidadeRepositoryLocal::getById(const QString& id, DatabaseExecutor* txn) const {
    // Only a null id throws; an empty one goes on to the query. CidadeService::getById() returns
    // early for both.
    if (id.isNull()) throw ArgumentError::notNull(QStringLiteral("id"));
    ReadOptions<CidadeDto> options;
    options.id = id;
    options.txn = txn;
    const QList<CidadeDto> found = tabela_->getFull(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<CidadeDto> CidadeRepositoryLocal::getContainsCodigoCidade(int codigo) const {
    ReadOptions<CidadeDto> options;
    options.where = QStringLiteral("CAST(codigo_cidade AS TEXT) LIKE ?");
    // The outer percent signs are LIKE wildcards and %1 is the number's place: 410 binds "%410%",
    // which finds 4106902.
    options.whereArgs = {QStringLiteral("%%1%").arg(codigo)};
    return tabela_->getAll(options);
}

QList<CidadeDto> CidadeRepositoryLocal::getByFilters(const QString& descricao, const QString& siglaEstado) const {
    // Placeholders are positional, so each condition and its argument must be added together and
    // in the same order. "Curitiba" with "PR" gives "descricao = ? AND sigla_estado = ?"; a state
    // alone gives its single condition without AND.
    QStringList conditions;
    ReadOptions<CidadeDto> options;
    if (!descricao.isEmpty()) {
        conditions << QStringLiteral("descricao = ?");
        options.whereArgs << descricao;
    }
    if (!siglaEstado.isEmpty()) {
        conditions << QStringLiteral("sigla_estado = ?");
        options.whereArgs << siglaEstado;
    }
    options.where = conditions.join(QStringLiteral(" AND "));
    return tabela_->getAll(options);
}

QList<CidadeDto> CidadeRepositoryLocal::getAll() const { return tabela_->getAll({}); }

std::optional<CidadeDto> CidadeRepositoryLocal::getByCodigoCidade(int codigo) const {
    ReadOptions<CidadeDto> options;
    options.where = QStringLiteral("codigo_cidade = ?");
    options.whereArgs = {codigo};
    options.limit = 1;
    const QList<CidadeDto> found = tabela_->getAll(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

std::optional<CidadeDto> CidadeRepositoryLocal::getByDescription(const QString& descricao, const QString& siglaEstado) const {
    ReadOptions<CidadeDto> options;
    if (!siglaEstado.isEmpty()) {
        options.where = QStringLiteral("sigla_estado = ?");
        options.whereArgs = {siglaEstado};
    }
    // The name as stored, which is how it usually comes, is found by the query alone; only a name
    // written otherwise (accents, apostrophes, case) has the state's cities read and compared.
    ReadOptions<CidadeDto> exata = options;
    // The copy brings the state condition with its argument, so the name must come second in both
    // text and arguments: "sigla_estado = ? AND descricao = ?" with "SP" and "São Paulo". The
    // original options keep neither name nor limit, because the comparison below needs all the
    // candidates.
    exata.where = options.where.isEmpty() ? QStringLiteral("descricao = ?") : options.where + QStringLiteral(" AND descricao = ?");
    exata.whereArgs << descricao;
    exata.limit = 1;
    // The exact spelling goes first, even when an earlier row would match more loosely.
    if (const QList<CidadeDto> achada = tabela_->getAll(exata); !achada.isEmpty()) return achada.first();
    return cidade_repository_local::primeiraComNome(tabela_->getAll(options), descricao);
}

std::optional<CidadeDto> CidadeRepositoryLocal::getByDescriptionStateDeleted(const QString& descricao,
                                                                             const QString& siglaEstado) const {
    ReadOptions<CidadeDto> options;
    // The flag asks for deleted rows, and the IS NOT NULL condition keeps live namesakes out. The
    // state is always part of the condition here, unlike in getByDescription(), which drops it
    // when empty.
    options.deleted = true;
    options.where = QStringLiteral("sigla_estado = ? AND data_hora_deletado IS NOT NULL");
    options.whereArgs = {siglaEstado};
    return cidade_repository_local::primeiraComNome(tabela_->getAll(options), descricao);
}

void CidadeRepositoryLocal::create(Batch& batch) {
    // Name and code have no UNIQUE constraint, since a deleted row may share both with a live one;
    // the triggers compare live rows only.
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
    // Running before the insert, it cannot find the new row itself, so no id comparison is needed.
    // CASE takes the first true branch: a city repeating both name and code reports the name. TRIM
    // makes "Curitiba " and "Curitiba" duplicates within a state, but case still counts, so
    // "curitiba" is accepted.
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
    // The updated row is already in the table here, so the id comparison keeps it from being its
    // own duplicate. Reviving a deleted city is checked too, as its deletion date becomes NULL.
    // ABORT undoes the update.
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
    // A soft delete is an update of this column, and that is what fires the check; a plain SQL
    // DELETE would not. Only live addresses and company rows count, and when both use the city the
    // customer message is given.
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
