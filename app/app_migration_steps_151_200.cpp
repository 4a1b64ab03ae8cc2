#include "app/app_migration_steps.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace MigrationLadder {

namespace {

struct ColunaDeHora {
    QString tabela;
    QString coluna;
};

// Every stored time is "yyyy-MM-ddTHH:mm:ss.zzz", so a day's reads, which compare the texts, take
// all of its rows. Older writers left bare dates and a space for the "T"; each column gets the one
// form, and a value in no form of a time is left as it was (so a second pass changes nothing).
void umaFormaDeHora(Batch& batch, const QList<ColunaDeHora>& colunas) {
    const QString data = QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]");
    const QString hora = QStringLiteral("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]");
    for (const ColunaDeHora& c : colunas) {
        const QString tabela = SqlText::identifier(c.tabela);
        const QString coluna = SqlText::identifier(c.coluna);
        batch.execute(QStringLiteral("UPDATE %1 SET %2 = CASE "
                                     "WHEN %2 GLOB '%3' THEN %2 || 'T00:00:00.000' "
                                     "WHEN %2 GLOB '%3[ T]%4' THEN substr(%2, 1, 10) || 'T' || substr(%2, 12) || '.000' "
                                     "ELSE substr(%2, 1, 10) || 'T' || substr(%2, 12) END "
                                     "WHERE %2 GLOB '%3' OR %2 GLOB '%3[ T]%4' OR %2 GLOB '%3 %4.*';")
                          .arg(tabela, coluna, data, hora));
    }
}

// Each time column (named data_hora...) of every table.
void step152(MigrationContext& c) {
    // The columns are read from the file as the steps before this one leave it.
    c.commitBatch();
    QList<ColunaDeHora> colunas;
    for (const SqlRow& row : c.database().rawQuery(QStringLiteral(
             "SELECT t.name AS tabela, c.name AS coluna FROM sqlite_master t, pragma_table_info(t.name) c "
             "WHERE t.type = 'table' AND t.name NOT LIKE 'sqlite_%' AND c.name LIKE 'data\\_hora%' ESCAPE '\\'")))
        colunas << ColunaDeHora{row.value(QStringLiteral("tabela")).toString(), row.value(QStringLiteral("coluna")).toString()};
    umaFormaDeHora(c.batch(), colunas);
}

// The triggers and the audit table's default that wrote SQLite's own "yyyy-MM-dd HH:mm:ss" now
// write the one form (the upgrade re-creates every trigger); the audit table takes its new
// default by a rebuild, and what those writers stored after the step above gets the one form.
void step153(MigrationContext& c) {
    Batch& b = c.batch();
    const QString colunasAuditoria =
        QStringLiteral("id_auditoria, data_hora, tabela, operacao, id_registro, id_operador, dados_anteriores, dados_novos");
    b.execute(QStringLiteral("ALTER TABLE auditoria RENAME TO tmp_auditoria;"));
    AuditoriaRepositoryLocal::create(b);
    b.execute(QStringLiteral("INSERT INTO auditoria (%1) SELECT %1 FROM tmp_auditoria;").arg(colunasAuditoria));
    b.execute(QStringLiteral("DROP TABLE tmp_auditoria;"));
    umaFormaDeHora(b, {{QStringLiteral("auditoria"), QStringLiteral("data_hora")},
                       {QStringLiteral("sincronizacao"), QStringLiteral("data_hora")},
                       {QStringLiteral("prod_composicao_item"), QStringLiteral("data_hora_deletado")},
                       {QStringLiteral("prod_complemento"), QStringLiteral("data_hora_deletado")},
                       {QStringLiteral("prod_complemento_item"), QStringLiteral("data_hora_deletado")},
                       {QStringLiteral("prod_preco_plataforma"), QStringLiteral("data_hora_deletado")},
                       {QStringLiteral("prod_foto"), QStringLiteral("data_hora_deletado")},
                       {QStringLiteral("produto_fornecedor"), QStringLiteral("data_hora_deletado")}});
}

}  // namespace

// 154 has no step of its own: an upgrade recreates every trigger, which gives files made before
// it the supplier returns' stock triggers that move a line imported from an entry by the units
// that entry put in per unit of the invoice, so a box entered as twelve takes out twelve.
// 155 has none either: the recreated triggers let a deleted sale's lines and payments removed
// before it keep their own deletion time, so a sale brought back returns only what its deletion
// took, and take a line's goods out of stock again when it comes back live.
std::vector<MigrationStep> steps151to200() { return {{152, step152}, {153, step153}}; }

}  // namespace MigrationLadder
