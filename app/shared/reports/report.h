#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include "app/shared/reports/report_column.h"

// A tabular report: a title, the company line (and its logo when asked), filter lines, the
// columns and one row of cell values per record, with a totals row when a column has one. It
// is written as an A4 PDF through the DANFE's layout pieces, or as a CSV file, in the
// application's temporary folder, and offered for sharing.
class Report {
public:
    QString titulo;
    QString nomeEmpresa;
    QByteArray logoEmpresa;  // the picture's file bytes
    bool imprimirLogo = false;
    QList<ReportFilter> filtros;
    QList<ReportColumn> colunas;
    // A money column's values are doubles; a text column's are texts (or absent).
    QList<QList<QVariant>> linhas;

    // The text of a cell as the report writes it.
    QString celula(int coluna, const QVariant& valor) const;
    // The totals row, empty when no column has a total.
    QStringList totais() const;

    QByteArray gerarPdf() const;
    // Semicolon-separated UTF-8 with a BOM (spreadsheets of this locale read it so); fields
    // holding a separator, a quote or a line break are quoted.
    QByteArray gerarCsv() const;

    // Writes the file in the temporary folder, named after the title and the moment: its path.
    QString salvarPdf() const;
    QString salvarCsv() const;

    // Writes the file and asks the operator where it goes. Failures reach the caller.
    QCoro::Task<> exportarParaPdf() const;
    QCoro::Task<> exportarParaCsv() const;

private:
    QString salvar(const QByteArray& conteudo, const QString& extensao) const;
};
