/*
 * Builds the period line of a report from two dates, a null date meaning that end is open.
 */
#include "app/shared/reports/report_filter.h"

#include "pkg_utils/extensions/date_time_extension.h"

std::optional<ReportFilter> ReportFilter::periodo(const QDateTime& inicio, const QDateTime& fim) {
    const QString rotulo = QStringLiteral("Período: ");
    // Both dates are tested first, so each later branch can take the other one as missing.
    if (!inicio.isNull() && !fim.isNull())
        return ReportFilter{rotulo, DateTimeExtension::formatted(inicio) + QStringLiteral(" até ") + DateTimeExtension::formatted(fim)};
    if (!fim.isNull()) return ReportFilter{rotulo, QStringLiteral("até ") + DateTimeExtension::formatted(fim)};
    if (!inicio.isNull()) return ReportFilter{rotulo, QStringLiteral("a partir de ") + DateTimeExtension::formatted(inicio)};
    return std::nullopt;
}
