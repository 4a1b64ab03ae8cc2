#include "app/shared/plugins/printer_plugin_base.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "pkg_printer_plugin/transports/printer_network.h"

namespace printer_plugin_base_test {

TEST(PrinterPluginBaseTest, TransportChoiceRefusesMissingAndSdkTypes) {
    const PrinterPluginBase& base = PrinterPluginBase::instance();
    struct Case {
        std::optional<EnumPrinterType> type;
        QString message;
    };
    const Case cases[] = {
        {std::nullopt, QStringLiteral("Comunicação com a impressora não suportada.")},
        {EnumPrinterType::sdk, QStringLiteral("Para o tipo SDK, utilize o pkg_pos.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        try {
            base.getPluginByPrinterType(c.type);
            FAIL() << "a transport was made";
        } catch (const AppException& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
    auto network = base.getPluginByPrinterType(EnumPrinterType::network);
    ASSERT_TRUE(network);
    const auto& printer = *network;
    EXPECT_EQ(typeid(printer), typeid(PrinterNetwork));
}

TEST(PrinterPluginBaseTest, DesktopHasNoBuiltInPrinter) {
    PrinterPluginBase& base = PrinterPluginBase::instance();
    EXPECT_EQ(&base, &PrinterPluginBase::instance());
    EXPECT_FALSE(base.hasInnerPrinter());
    base.loadInnerPrinter();
    EXPECT_FALSE(base.hasInnerPrinter());
    EXPECT_EQ(base.getInnerPrinterDevice(), std::nullopt);
}

}  // namespace printer_plugin_base_test
