#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include "app/shared/reports/report_column.h"

// A report's rows as a comma-separated file for spreadsheets: the column titles, one line per
// row with the cells written as the PDF writes them, and a totals line when a column totals.
// UTF-8 without a byte-order mark, "\r\n" between lines (none after the last), a field quoted
// only when it holds a comma, a quote or a line break, its quotes doubled.
class CsvReport {
public:
    QString title;  // names the file only
    QList<ReportColumn> columns;
    QList<QVariantList> rows;  // one raw value per column
    // Positions in `rows` listed but left out of the totals line (a cancelled sale).
    QSet<qsizetype> rowsLeftOutOfTotals;

    QByteArray texto() const;
    // Writes the file in the temporary folder as <title, lower case, blanks as "_"> followed by
    // the moment as yyyyMMddHHmmss and ".csv", replacing one of that name: its path. Nothing is
    // written when a totalled value is not a number.
    QString generate() const;
};
