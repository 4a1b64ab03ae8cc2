#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "app/shared/reports/type_format.h"

// Where a cell's text sits inside its PDF cell.
enum class ReportAlignment {
    topLeft,
    topCenter,
    topRight,
    centerLeft,
    center,
    centerRight,
    bottomLeft,
    bottomCenter,
    bottomRight
};

// One column of a report: its header, its share of the width (a column is the table's width
// times its flex over the sum of all flexes), where its cells sit, how its values are written
// and what its totals cell holds: a fixed text, the sum of its raw values, or nothing.
// Built as ReportColumn{.title = ..., .flex = ..., .alignment = ..., .totalizar = true}.
struct ReportColumn {
    QString title;
    int flex = 1;
    ReportAlignment alignment = ReportAlignment::centerLeft;
    bool totalizar = false;
    std::optional<QString> customTotalizador{};
    TypeFormat typeFormat = TypeFormat::text;
    // Turns the raw value into the one written; none writes the raw value. Sums always take
    // the raw value.
    std::function<QVariant(const QVariant&)> getRowValue{};
    // The column's position, given by the PDF writer when it takes the columns.
    int index = 0;

    // The value a cell writes for one raw value.
    QVariant valorEscrito(const QVariant& raw) const;
    // The cell text of one raw value.
    QString texto(const QVariant& raw) const;
    // Whether that cell holds a number (an amount, a quantity) rather than a text.
    bool numerico(const QVariant& raw) const;
};
