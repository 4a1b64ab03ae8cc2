/*
 * Reads shipped assets and builds multi-row REPLACE statements whose values are bound as
 * arguments. Table and column names are joined into the SQL as they are, so they must come from
 * code, not from data.
 */
#include "app/shared/data_loader/seed_csv.h"

#include <QFile>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/assets.h"

QByteArray SeedCsv::carregarAsset(const QString& relative) {
    QFile file(Assets::path(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw AppException(QStringLiteral("Arquivo não encontrado: assets/") + relative);
    return file.readAll();
}

QList<Batch::Entry> SeedCsv::comandos(const QString& table, const QStringList& columns,
                                      const QList<QVariantList>& rows) {
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    const QString placeholder = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString head = QStringLiteral("REPLACE INTO ") + table + QStringLiteral(" (") +
                         columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
    QList<Batch::Entry> entries;
    // 1200 rows give the ranges 0 to 500, 500 to 1000 and 1000 to 1200; no rows give no statement.
    for (qsizetype start = 0; start < rows.size(); start += kLinhasPorComando) {
        const qsizetype end = std::min<qsizetype>(start + kLinhasPorComando, rows.size());
        QStringList values;
        QVariantList arguments;
        for (qsizetype i = start; i < end; ++i) {
            values << placeholder;
            // Appends the row's values one by one, not as a nested list, so they line up with the
            // question marks.
            arguments << rows[i];
        }
        entries.append({head + values.join(QStringLiteral(",\n")), arguments});
    }
    return entries;
}
