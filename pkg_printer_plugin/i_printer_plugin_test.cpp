/*
 * Checks the transport factory and the reading of stored type values. The factory must give a new
 * object of the right class for bluetooth, usbSerial and network and refuse the rest with an
 * AppException that is not a PrinterException, while getByValue accepts 0 to 3 and gives nothing
 * for the numbers either side.
 */
#include "pkg_printer_plugin/i_printer_plugin.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_printer_plugin/transports/printer_bluetooth.h"
#include "pkg_printer_plugin/transports/printer_network.h"
#include "pkg_printer_plugin/transports/printer_usb_serial.h"

namespace i_printer_plugin_test {

TEST(IPrinterPluginTest, EachConnectionTypeGetsItsOwnNewTransport) {
    struct Case {
        EnumPrinterType type;
        // A reference, because std::type_info cannot be copied.
        const std::type_info& transport;
    };
    const Case cases[] = {
        {EnumPrinterType::bluetooth, typeid(PrinterBluetooth)},
        {EnumPrinterType::usbSerial, typeid(PrinterUsbSerial)},
        {EnumPrinterType::network, typeid(PrinterNetwork)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto first = IPrinterPlugin::getPrinter(c.type);
        auto second = IPrinterPlugin::getPrinter(c.type);
        ASSERT_TRUE(first && second);
        // typeid on a reference to a polymorphic object gives the class really made, here the
        // concrete transport.
        const auto& firstPrinter = *first;
        EXPECT_EQ(typeid(firstPrinter), c.transport);
        EXPECT_NE(first.get(), second.get());
    }
}

TEST(IPrinterPluginTest, SdkAndUnknownValuesAreSentToThePosPackage) {
    for (int value : {3, 4, -1}) {
        SCOPED_TRACE(value);
        try {
            // The enum's underlying type is int, so casting 4 or -1 is well defined and yields a
            // value no case matches.
            IPrinterPlugin::getPrinter(static_cast<EnumPrinterType>(value));
            FAIL() << "a transport was made";
        } catch (const PrinterException&) {
            // Caught ahead of its base AppException, or a PrinterException would pass as the
            // expected refusal.
            FAIL() << "not a printing failure";
        } catch (const AppException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Para o tipo SDK, utilize o pkg_pos."));
        }
    }
}

TEST(EnumPrinterTypeTest, StoredValuesReadBackAndUnknownOnesAreNone) {
    EXPECT_EQ(EnumPrinterTypeValues::getByValue(0), EnumPrinterType::bluetooth);
    EXPECT_EQ(EnumPrinterTypeValues::getByValue(1), EnumPrinterType::usbSerial);
    EXPECT_EQ(EnumPrinterTypeValues::getByValue(2), EnumPrinterType::network);
    EXPECT_EQ(EnumPrinterTypeValues::getByValue(3), EnumPrinterType::sdk);
    EXPECT_EQ(EnumPrinterTypeValues::getByValue(4), std::nullopt);
    EXPECT_EQ(EnumPrinterTypeValues::getByValue(-1), std::nullopt);
}

}  // namespace i_printer_plugin_test
