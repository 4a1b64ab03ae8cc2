/*
 * Defines how units are stored: the table with its seed rows, the triggers that guard it, the
 * mapping between row and DTO, and the checks on a record. The rules sit in two places. What one
 * record can show by itself is checked in validate, while unique names and units in use depend on
 * other rows and are left to triggers, which do not enforce them while the central base is active.
 */
#include "app/modules/produto/submodules/prod_unidade/repositories/prod_unidade_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "pkg_utils/exceptions/app_exception.h"

void ProdUnidadeRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_unidade (\n"
        "  id_prod_unidade TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  descricao TEXT NOT NULL,\n"
        "  numero_casas_decimais INTEGER NOT NULL,\n"
        "  pesada_no_caixa INTEGER NOT NULL DEFAULT 0\n"
        ")"));
    // Plain UTF-16 literals keep the table constexpr, which a QString member would not allow; they
    // are converted on insertion.
    struct Unidade {
        const char16_t* descricao;
        int casasDecimais;
        bool pesadaNoCaixa;
    };
    // These rows go in by direct SQL, past validate, so they must keep its rules themselves:
    // weighing is set only where there are decimal places. Their order matters too, as the
    // service's lookups go by rowid.
    static constexpr Unidade unidades[] = {
        {u"UN", 0, false}, {u"KG", 3, true}, {u"LT", 3, true}, {u"MT", 2, true},
        {u"MT²", 2, true}, {u"MT³", 2, true}, {u"PR", 0, false}, {u"PC", 0, false},
    };
    // One creation time for every default unit.
    const QString criado = BaseDtoTime::toIso(BaseDtoTime::now());
    for (const Unidade& unidade : unidades) {
        // The ids are generated here, so the same seed unit has a different id in each database;
        // find it by name, not by id.
        batch.execute(QStringLiteral("INSERT INTO prod_unidade (id_prod_unidade, data_hora_criado, descricao, "
                                     "numero_casas_decimais, pesada_no_caixa) VALUES (?, ?, ?, ?, ?);"),
                      {Uuid::v1(), criado, QString::fromUtf16(unidade.descricao), unidade.casasDecimais,
                       unidade.pesadaNoCaixa ? 1 : 0});
    }
}

void ProdUnidadeRepositoryLocal::createTrigger(Batch& batch) const {
    SQFliteUtils::adicionarTriggersDescricaoUnica(batch, QStringLiteral("prod_unidade"), QStringLiteral("id_prod_unidade"),
                                                  QStringLiteral("Já existe uma unidade cadastrada com esta descrição."));
    // Deleting a unit means setting data_hora_deletado, so the guard fires on that update.
    // RAISE(ABORT) undoes the statement if a live product still points to the unit; products
    // already deleted do not count. With the central base active the trigger does not run.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_unidade_delete_validate AFTER UPDATE OF data_hora_deletado ON prod_unidade
    WHEN new.data_hora_deletado IS NOT NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Há produto(s) utilizando esta unidade.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL
            AND id_prod_unidade = new.id_prod_unidade);
    END;)sql"));
}

ProdUnidadeDto ProdUnidadeRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdUnidadeDto unidade;
    unidade.base = baseFromMap(row);
    unidade.descricao = row.value(QStringLiteral("descricao")).toString();
    const QVariant casas = row.value(QStringLiteral("numero_casas_decimais"));
    // A NULL column leaves the optional empty instead of turning into 0, which would be a valid
    // number of places.
    if (!casas.isNull()) unidade.numeroCasasDecimais = casas.toInt();
    unidade.pesadaNoCaixa = row.value(QStringLiteral("pesada_no_caixa")).toInt() == 1;
    return unidade;
}

ColumnMap ProdUnidadeRepositoryLocal::toMap(const ProdUnidadeDto& record) const {
    ColumnMap map = baseToMap(record.base);
    // A null description becomes SQL NULL, which the NOT NULL column refuses, while an empty one
    // is kept as empty text.
    map.insert(QStringLiteral("descricao"), record.descricao.isNull() ? QVariant() : QVariant(record.descricao));
    map.insert(QStringLiteral("numero_casas_decimais"),
               record.numeroCasasDecimais ? QVariant(*record.numeroCasasDecimais) : QVariant());
    map.insert(QStringLiteral("pesada_no_caixa"), record.pesadaNoCaixa ? 1 : 0);
    return map;
}

// The tolerance flag is ignored, so these checks apply in either mode. The first broken rule is
// the one reported.
void ProdUnidadeRepositoryLocal::validate(const ProdUnidadeDto& record, bool) const {
    if (record.descricao.isEmpty()) throw AppException(QStringLiteral("Informe uma descrição para a unidade."));
    const std::optional<int> casas = record.numeroCasasDecimais;
    // The empty check comes first, as the comparisons here and the test below read the value. 4
    // passes, 5 and -1 do not.
    if (!casas || *casas < 0 || *casas > 4)
        throw AppException(QStringLiteral(
            "Informe um número de casas decimais maior ou igual a zero e menor ou igual a 4 para a unidade."));
    if (*casas == 0 && record.pesadaNoCaixa)
        throw AppException(QStringLiteral("Apenas unidades fracionadas podem ser pesadas no caixa."));
}
