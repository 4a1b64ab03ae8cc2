#pragma once

#include <QString>

// One line under a report's header: the label (printed bold, such as "Período: ") and its value.
struct ReportFilter {
    QString label;
    QString value;
};
