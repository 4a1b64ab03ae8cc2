#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <optional>

#include "app/shared/reports/report_column.h"
#include "app/shared/reports/report_filter.h"

// The sheet of a report: an absent orientation is portrait.
enum class ReportOrientation { landscape };

// One group of a grouped report: its header lines, boxed above its table (each a bold label
// followed by its value), and its rows.
struct PdfReportTableGroup {
    QList<ReportFilter> header;
    QList<QVariantList> items;
};

// A report as a paginated A4 PDF: a header band with the logo, the shop's name, the title and
// the print time; the filter lines; the rows as a bordered table striped from the first row,
// its header row once at its top, with a totals row when any total exists; the footnote; the
// page number at the foot of every page. Grouped, each group gets its boxed header, its own
// table and totals, and a "TOTAIS" table of the grand totals closes the document.
class PdfReport {
public:
    QString title;
    QString companyName;
    QString footnote;
    QList<ReportFilter> filters;
    QList<ReportColumn> columns;
    QList<QVariantList> rows;  // the flat table: one raw value per column
    // Positions in `rows` listed but left out of every total (a cancelled sale).
    QSet<qsizetype> rowsLeftOutOfTotals;
    std::optional<QList<PdfReportTableGroup>> groups;
    std::optional<ReportOrientation> orientation;
    QByteArray logo;  // the picture's file bytes
    bool showLogo = false;

    // The document's bytes. Throws on a logo that is not a picture or a totalled value that is
    // not a number.
    QByteArray generatePdfDocument() const;
    // Writes the document in the temporary folder as <title, lower case, blanks as "_">
    // followed by the moment as yyyyMMddHHmmss and ".pdf", replacing one of that name: its
    // path. Nothing is written when the document cannot be built.
    QString generate() const;
};
