/*
 * Creates the table of state defaults, fills it in the same batch and converts its rows to and
 * from AppConfigDefaultUfDto. The seed list is turned into a single INSERT with one group of
 * values per state.
 */
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"

#include <QStringList>

#include "app/shared/dtos/uuid.h"

namespace {

// The amount is kept as text because it is pasted into the SQL as a numeric literal.
struct AppConfigDefaultUfSeed {
    const char* uf;
    int definirLimite;
    const char* valor;
};

// States without a limit (0) still carry an amount, since valor_limite_cpf is NOT NULL.
constexpr AppConfigDefaultUfSeed kAppConfigDefaultUfSeeds[] = {
    {"AC", 0, "10000.00"}, {"AL", 1, "500.00"},   {"AM", 0, "10000.00"}, {"AP", 0, "10000.00"},
    {"BA", 1, "500.00"},   {"CE", 1, "200.00"},   {"DF", 0, "10000.00"}, {"ES", 0, "10000.00"},
    {"GO", 0, "10000.00"}, {"MA", 1, "5000.00"},  {"MG", 0, "10000.00"}, {"MS", 0, "10000.00"},
    {"MT", 1, "1000.00"},  {"PA", 0, "10000.00"}, {"PB", 1, "500.00"},   {"PE", 1, "5000.00"},
    {"PI", 1, "3000.00"},  {"PR", 0, "10000.00"}, {"RJ", 1, "2000.00"},  {"RN", 0, "10000.00"},
    {"RO", 0, "10000.00"}, {"RR", 0, "10000.00"}, {"RS", 0, "10000.00"}, {"SC", 0, "10000.00"},
    {"SE", 1, "5000.00"},  {"SP", 0, "10000.00"}, {"TO", 1, "2000.00"},
};

}  // namespace

void AppConfigDefaultUfRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE app_config_default_uf (\n"
        "  id_app_config_default_uf TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  sigla_estado TEXT NOT NULL,\n"
        "  definir_limite_cpf INTEGER NOT NULL,\n"
        "  valor_limite_cpf REAL NOT NULL\n"
        ");"));
    QStringList rows;
    QVariantList arguments;
    // Each pass adds one group and exactly three arguments, in column order; both must stay in
    // step or later values slide into the wrong columns. For CE the group is "(?, ?, ?, 200.00)"
    // with a new id, "CE" and 1.
    for (const AppConfigDefaultUfSeed& seed : kAppConfigDefaultUfSeeds) {
        rows << QStringLiteral("(?, ?, ?, %1)").arg(QLatin1String(seed.valor));
        arguments << Uuid::v1() << QString::fromLatin1(seed.uf) << seed.definirLimite;
    }
    // The date columns are not listed, so seeded rows have no creation time.
    batch.execute(QStringLiteral("INSERT INTO app_config_default_uf (id_app_config_default_uf, sigla_estado, "
                                 "definir_limite_cpf, valor_limite_cpf) VALUES ") +
                      rows.join(QStringLiteral(", ")),
                  arguments);
}

AppConfigDefaultUfDto AppConfigDefaultUfRepositoryLocal::fromMap(const SqlRow& row) const {
    AppConfigDefaultUfDto dto;
    dto.base = baseFromMap(row);
    dto.siglaEstado = row.value(QStringLiteral("sigla_estado")).toString();
    dto.definirLimiteCpf = row.value(QStringLiteral("definir_limite_cpf")).toLongLong() == 1;
    const QVariant valor = row.value(QStringLiteral("valor_limite_cpf"));
    // A null would otherwise convert to 0 and pass for a real limit of zero.
    if (valor.isNull()) throw FormatException(QStringLiteral("Valor limite do CPF não informado."));
    dto.valorLimiteCpf = valor.toDouble();
    return dto;
}

// Must write the same column names and the same 1/0 form that fromMap() reads.
ColumnMap AppConfigDefaultUfRepositoryLocal::toMap(const AppConfigDefaultUfDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("sigla_estado"), record.siglaEstado);
    map.insert(QStringLiteral("definir_limite_cpf"), record.definirLimiteCpf ? 1 : 0);
    map.insert(QStringLiteral("valor_limite_cpf"), record.valorLimiteCpf);
    return map;
}
