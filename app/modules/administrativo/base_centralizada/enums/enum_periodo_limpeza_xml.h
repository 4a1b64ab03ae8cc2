#pragma once

#include <QList>
#include <QString>

// How many months of fiscal-document XML files a device keeps (or downloads), in the order the
// choices are offered. The value is the number of months.
enum class EnumPeriodoLimpezaXml { umMes = 1, tresMeses = 3, seisMeses = 6, dozeMeses = 12 };

namespace EnumPeriodoLimpezaXmlHelper {
QList<EnumPeriodoLimpezaXml> values();
int value(EnumPeriodoLimpezaXml periodo);
QString label(EnumPeriodoLimpezaXml periodo);
}  // namespace EnumPeriodoLimpezaXmlHelper
