#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqlite_database.h"

void TaxaServicoRepositoryLocal::create(Batch& batch) {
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

QList<TaxaServicoDto> TaxaServicoRepositoryLocal::getAll() const {
    using namespace ColumnValues;
    QList<TaxaServicoDto> taxas;
    for (const SqlRow& row : SQFLiteHelper().getDb()->rawQuery(
             QStringLiteral("SELECT * FROM taxa_servico WHERE data_hora_deletado IS NULL ORDER BY rowid"))) {
        TaxaServicoDto t;
        t.base = BaseDtoFields{text(row, QStringLiteral("id_taxa_servico")), dateTime(row, QStringLiteral("data_hora_criado")),
                               QDateTime(), dateTime(row, QStringLiteral("data_hora_ultima_alteracao"))};
        t.nome = text(row, QStringLiteral("nome"));
        t.tipo = EnumTipoTaxaServicoHelper::getByValue(integer(row, QStringLiteral("tipo")))
                     .value_or(EnumTipoTaxaServico::percentual);
        t.valor = real(row, QStringLiteral("valor")).value_or(0);
        t.obrigatoria = flag(row, QStringLiteral("obrigatoria"));
        t.gorjeta = flag(row, QStringLiteral("gorjeta"));
        taxas << t;
    }
    return taxas;
}
