/*
 * Keeps the service fees in one local table. It creates the table, converts rows to records and
 * back, refuses incomplete fees and reads them in order of name. The column names in the table,
 * fromMap() and toMap() must change together; the identifier and the dates go through the shared
 * base helpers.
 */
#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

void TaxaServicoRepositoryLocal::create(Batch& batch) const {
    // There is no IF NOT EXISTS, so running this where the table already exists is an error.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE taxa_servico (
        id_taxa_servico TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        nome TEXT NOT NULL,
        tipo INTEGER NOT NULL,
        valor REAL NOT NULL DEFAULT 0,
        obrigatoria INTEGER NOT NULL DEFAULT 0,
        gorjeta INTEGER NOT NULL DEFAULT 0
    );)sql"));
}

TaxaServicoDto TaxaServicoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    const std::optional<qint64> tipo = integer(row, QStringLiteral("tipo"));
    const std::optional<EnumTipoTaxaServico> conhecido =
        tipo ? EnumTipoTaxaServicoHelper::getByValue(static_cast<int>(*tipo)) : std::nullopt;
    // A missing type and an unknown number both end here. No default is taken, since the same
    // value would mean a percentage or an amount in reais.
    if (!conhecido) throw AppException(QStringLiteral("Tipo de taxa de serviço inválida"));
    TaxaServicoDto t;
    t.tipo = *conhecido;
    t.base = baseFromMap(row);
    t.nome = text(row, QStringLiteral("nome"));
    t.valor = real(row, QStringLiteral("valor")).value_or(0);
    t.obrigatoria = flag(row, QStringLiteral("obrigatoria"));
    t.gorjeta = flag(row, QStringLiteral("gorjeta"));
    return t;
}

ColumnMap TaxaServicoRepositoryLocal::toMap(const TaxaServicoDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("nome"), record.nome);
    map.insert(QStringLiteral("tipo"), EnumTipoTaxaServicoHelper::value(record.tipo));
    map.insert(QStringLiteral("valor"), record.valor);
    map.insert(QStringLiteral("obrigatoria"), fromFlag(record.obrigatoria));
    map.insert(QStringLiteral("gorjeta"), fromFlag(record.gorjeta));
    return map;
}

// Stops at the first problem, so a fee with neither name nor value reports the name. A name made
// only of spaces counts as empty.
void TaxaServicoRepositoryLocal::validate(const TaxaServicoDto& record, bool) const {
    if (record.nome.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome para a taxa."));
    // Written as a negation so that NaN is refused along with 0 and negative values; `valor <= 0`
    // would let it through.
    if (!(record.valor > 0)) throw AppException(QStringLiteral("O valor da taxa deve ser maior que zero."));
}

QList<TaxaServicoDto> TaxaServicoRepositoryLocal::getFull(const ReadOptions<TaxaServicoDto>& options) const {
    // Works on a copy, which leaves the caller's options alone; an order set by the caller is
    // replaced by the name.
    ReadOptions<TaxaServicoDto> porNome = options;
    porNome.orderBy = QStringLiteral("taxa_servico.nome ASC");
    return queryRecords(porNome);
}

std::optional<TaxaServicoDto> TaxaServicoRepositoryLocal::getByDescription(const QString& description) const {
    ReadOptions<TaxaServicoDto> options;
    // An exact comparison: "serviço" does not find "Serviço", unlike the list's search.
    options.where = QStringLiteral("nome = ?");
    options.whereArgs = {description};
    options.deleted = true;
    const QList<TaxaServicoDto> found = getFull(options);
    if (found.isEmpty()) return std::nullopt;
    // The table does not make names unique, so several fees may match and just one is returned.
    return found.first();
}
