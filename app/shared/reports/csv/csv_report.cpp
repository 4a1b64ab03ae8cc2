/*
 * Builds the whole CSV text in memory from the columns and rows, then hands the bytes to
 * ReportFile for writing. Each text goes through two steps in a fixed order: the formula guard
 * first, the quoting second. Totals are summed while the rows are written and formatted once at
 * the end.
 */
#include "app/shared/reports/csv/csv_report.h"

#include "app/shared/reports/report_file.h"

namespace csv_report {

// A spreadsheet takes a cell that starts with one of these as a formula: a text from the records
// (a customer's name, a note) is kept a text by a leading apostrophe. A number keeps its sign.
QString semFormula(const QString& texto) {
    static const QString inicios = QStringLiteral("=+-@\t\r");
    return !texto.isEmpty() && inicios.contains(texto.front()) ? u'\'' + texto : texto;
}

// Inner quotes are doubled before the outer pair goes on, or the outer ones would be doubled too:
// `a,"b"` becomes `"a,""b"""`.
QString campo(QString texto) {
    if (!texto.contains(u',') && !texto.contains(u'"') && !texto.contains(u'\r') && !texto.contains(u'\n'))
        return texto;
    texto.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + texto + u'"';
}

}  // namespace csv_report

QByteArray CsvReport::texto() const {
    using csv_report::campo;
    using csv_report::semFormula;
    QString saida;
    QStringList campos;
    for (const ReportColumn& coluna : columns) campos << campo(semFormula(coluna.title));
    saida += campos.join(u',');
    bool totaliza = false;
    QList<double> totais(columns.size(), 0.0);
    for (const ReportColumn& coluna : columns) totaliza = totaliza || coluna.totalizar;
    for (qsizetype posicao = 0; posicao < rows.size(); ++posicao) {
        const QVariantList& linha = rows[posicao];
        const bool somada = !rowsLeftOutOfTotals.contains(posicao);
        campos.clear();
        // A row shorter than the columns gives a shorter line, and values past the last column are
        // dropped.
        const qsizetype n = std::min(linha.size(), columns.size());
        for (qsizetype i = 0; i < n; ++i) {
            // The sum takes the raw value, not the formatted text, so rounding for display does
            // not add up.
            if (columns[i].totalizar && somada) totais[i] += TypeFormatExtension::numero(linha[i]);
            const QString texto = columns[i].texto(linha[i]);
            campos << campo(columns[i].numerico(linha[i]) ? texto : semFormula(texto));
        }
        saida += QStringLiteral("\r\n") + campos.join(u',');
    }
    if (totaliza) {
        campos.clear();
        // Columns without a total give an empty field, which keeps each sum under its own column.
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
