#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// One line under a report's header: the label (printed bold, such as "Período: ") and its value.
struct ReportFilter {
    QString label;
    QString value;

    // "Período: " with "<start> até <end>", "até <end>" or "a partir de <start>" (as
    // "dd/MM/yyyy HH:mm"); none without either date.
    static std::optional<ReportFilter> periodo(const QDateTime& inicio, const QDateTime& fim);
};
