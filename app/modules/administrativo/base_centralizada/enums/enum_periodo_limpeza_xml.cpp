/*
 * Supplies the XML-keeping periods offered to the operator, with each one's caption and its length
 * in months.
 */
#include "app/modules/administrativo/base_centralizada/enums/enum_periodo_limpeza_xml.h"

QList<EnumPeriodoLimpezaXml> EnumPeriodoLimpezaXmlHelper::values() {
    // The list is written by hand in display order, so a new enumerator is not offered until it is
    // added here.
    return {EnumPeriodoLimpezaXml::umMes, EnumPeriodoLimpezaXml::tresMeses, EnumPeriodoLimpezaXml::seisMeses,
            EnumPeriodoLimpezaXml::dozeMeses};
}

// The enumerator is the month count itself: seisMeses gives 6.
int EnumPeriodoLimpezaXmlHelper::value(EnumPeriodoLimpezaXml periodo) { return static_cast<int>(periodo); }

QString EnumPeriodoLimpezaXmlHelper::label(EnumPeriodoLimpezaXml periodo) {
    switch (periodo) {
        case EnumPeriodoLimpezaXml::umMes: return QStringLiteral("1 mês");
        case EnumPeriodoLimpezaXml::tresMeses: return QStringLiteral("3 meses");
        case EnumPeriodoLimpezaXml::seisMeses: return QStringLiteral("6 meses");
        case EnumPeriodoLimpezaXml::dozeMeses: return QStringLiteral("12 meses");
    }
    return QString();
}
