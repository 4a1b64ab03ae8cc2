/*
 * Turns the shipped municipalities CSV into batch statements for the cidade table. The asset's
 * bytes are decoded as UTF-8 and parsed line by line, and the surviving rows go to
 * SeedCsv::comandos, which chunks them. A line with fewer than four fields aborts the whole load,
 * while one with an empty id, an empty name or a non-integer code is skipped.
 */
#include "app/shared/data_loader/cidade_data_loader.h"

#include <QDebug>

#include "app/shared/data_loader/seed_csv.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "pkg_utils/exceptions/app_exception.h"

QList<Batch::Entry> CidadeDataLoader::getScriptsInsertCidadesFromCsvFile() {
    try {
        return scriptsFromCsv(QString::fromUtf8(SeedCsv::carregarAsset(QStringLiteral("load_data/municipios.csv"))));
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Erro ao carregar as cidades: ") + QString::fromUtf8(e.what());
        // Rethrown after logging, so a failed load still reaches the caller.
        throw;
    }
}

QList<Batch::Entry> CidadeDataLoader::scriptsFromCsv(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.isEmpty() || lines.isEmpty()) throw AppException(QStringLiteral("Lista de cidades não encontrada"));
    lines.removeFirst();
    // Read once, so every row of a load shares one creation time.
    const QString agora = BaseDtoTime::toIso(BaseDtoTime::now());
    QList<QVariantList> rows;
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty()) continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 4)
            throw FormatException(QStringLiteral("Linha inválida na lista de cidades: ") + line);
        bool inteiro = false;
        const qlonglong codigo = fields[2].toLongLong(&inteiro);
        if (fields[0].isEmpty() || fields[3].isEmpty() || !inteiro) continue;
        QString descricao = fields[3];
        descricao.remove(QLatin1Char('\''));
        // Must follow the column list below: the file's second field, the state, goes last.
        rows.append({fields[0], agora, codigo, descricao, fields[1]});
    }
    return SeedCsv::comandos(QStringLiteral("cidade"),
                             {QStringLiteral("id_cidade"), QStringLiteral("data_hora_criado"),
                              QStringLiteral("codigo_cidade"), QStringLiteral("descricao"),
                              QStringLiteral("sigla_estado")},
                             rows);
}
