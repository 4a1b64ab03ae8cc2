/*
 * Pins the enum mappings the screens depend on: the box colour of each cloud status, and the
 * order, captions and month counts of the XML periods. Both tests run without a window or
 * database.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/base_centralizada/enums/enum_periodo_limpeza_xml.h"
#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"

TEST(CloudStatusColour, CloudSyncStatusesMapToTheirBoxColours) {
    using Kind = EnumBackgroundColorDefaultContainer;
    // Lists all six statuses by hand, so one added to the enum goes unchecked until it gets a row
    // here.
    const std::pair<EnumStatusCloud, Kind> cases[] = {
        {EnumStatusCloud::erro, Kind::erro},
        {EnumStatusCloud::sincronizado, Kind::confirmacao},
        {EnumStatusCloud::sincronizandoEnviandoDados, Kind::confirmacao},
        {EnumStatusCloud::sincronizandoBaixandoDados, Kind::confirmacao},
        {EnumStatusCloud::desabilitado, Kind::neutro},
        {EnumStatusCloud::sincronizadoReadOnly, Kind::alerta},
    };
    // The failure message prints the status as its position in the enum, such as 5 for erro.
    for (const auto& [status, kind] : cases) EXPECT_EQ(convertToDefaultContainerEnum(status), kind) << static_cast<int>(status);
}

TEST(XmlKeepingPeriod, CaptionsAndMonthsInTheirOrder) {
    const QStringList captions{QStringLiteral("1 mês"), QStringLiteral("3 meses"), QStringLiteral("6 meses"),
                               QStringLiteral("12 meses")};
    const QList<int> months{1, 3, 6, 12};
    const QList<EnumPeriodoLimpezaXml> periods = EnumPeriodoLimpezaXmlHelper::values();
    // Must be an ASSERT: the loop indexes captions and months by the position in periods, and a
    // longer list would read past their ends.
    ASSERT_EQ(periods.size(), captions.size());
    for (qsizetype i = 0; i < periods.size(); ++i) {
        EXPECT_EQ(EnumPeriodoLimpezaXmlHelper::label(periods[i]), captions[i]);
        EXPECT_EQ(EnumPeriodoLimpezaXmlHelper::value(periods[i]), months[i]);
    }
}
