#include "app/shared/reports/csv/csv_report.h"

#include "app/shared/reports/report_file.h"

namespace csv_report {

QString campo(QString texto) {
    if (!texto.contains(u',') && !texto.contains(u'"') && !texto.contains(u'\r') && !texto.contains(u'\n'))
        return texto;
    texto.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + texto + u'"';
}

}  // namespace csv_report

QByteArray CsvReport::texto() const {
    using csv_report::campo;
    QString saida;
    QStringList campos;
    for (const ReportColumn& coluna : columns) campos << campo(coluna.title);
    saida += campos.join(u',');
    bool totaliza = false;
    QList<double> totais(columns.size(), 0.0);
    for (const ReportColumn& coluna : columns) totaliza = totaliza || coluna.totalizar;
    for (qsizetype posicao = 0; posicao < rows.size(); ++posicao) {
        const QVariantList& linha = rows[posicao];
        const bool somada = !rowsLeftOutOfTotals.contains(posicao);
        campos.clear();
        const qsizetype n = std::min(linha.size(), columns.size());
        for (qsizetype i = 0; i < n; ++i) {
            if (columns[i].totalizar && somada) totais[i] += TypeFormatExtension::numero(linha[i]);
            campos << campo(columns[i].texto(linha[i]));
        }
        saida += QStringLiteral("\r\n") + campos.join(u',');
    }
    if (totaliza) {
        campos.clear();
        for (qsizetype i = 0; i < columns.size(); ++i)
            campos << (columns[i].totalizar ? campo(TypeFormatExtension::getFormattedValue(columns[i].typeFormat, totais[i]))
                                            : QString());
        saida += QStringLiteral("\r\n") + campos.join(u',');
    }
    return saida.toUtf8();
}

QString CsvReport::generate() const {
    const QByteArray conteudo = texto();
    return ReportFile::gravar(title, QStringLiteral("yyyyMMddHHmmss"), QStringLiteral(".csv"), conteudo);
}
