#pragma once

#include <QString>
#include <optional>

enum class ReportAlignment { center, centerLeft, centerRight };
enum class TypeFormat { text, moneyWithoutSymbol };

// One column of a report: its title, its share of the width, where its cells sit, how its
// values are written and what its totals cell holds (a fixed text, the column's sum, or none).
struct ReportColumn {
    QString titulo;
    int flex = 1;
    ReportAlignment alinhamento = ReportAlignment::centerLeft;
    std::optional<QString> customTotalizador{};
    bool totalizar = false;
    TypeFormat typeFormat = TypeFormat::text;
};

// One line under the report's header: a label and its value.
struct ReportFilter {
    QString label;
    QString value;
};
