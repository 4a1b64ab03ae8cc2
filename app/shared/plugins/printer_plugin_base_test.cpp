#include "app/shared/plugins/printer_plugin_base.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "pkg_printer_plugin/transports/printer_network.h"

namespace printer_plugin_base_test {

TEST(PrinterPluginBaseTest, DetectedPrinterAddressLandsOnlyInTheFieldOfItsType) {
    struct Case {
        EnumPrinterType type;
        QString address;
        QString serial, porta, ip;
    };
    const QString none;
    const Case cases[] = {
        {EnumPrinterType::network, "192.168.0.50:9100", none, none, "192.168.0.50:9100"},
        {EnumPrinterType::usbSerial, "/dev/usb/lp0", none, "/dev/usb/lp0", none},
        {EnumPrinterType::bluetooth, "00:11:22:33:44:55", "00:11:22:33:44:55", none, none},
        {EnumPrinterType::sdk, "interna", none, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const ImpressoraConfigDto config = PrinterPluginBase::parseFromPrinterDevice(
            PrinterDevice{QStringLiteral("POS-80"), c.address, c.type});
        EXPECT_EQ(config.tipoComunicacaoImpressora, c.type);
        EXPECT_EQ(config.nomeImpressora, QStringLiteral("POS-80"));
        EXPECT_EQ(config.serialImpressora, c.serial);
        EXPECT_EQ(config.portaComunicacao, c.porta);
        EXPECT_EQ(config.ipComunicacao, c.ip);
        EXPECT_EQ(config.numeroColunas, 32);
        EXPECT_EQ(config.tamanhoBobinaImpressora, 58);
        EXPECT_EQ(config.configuracao, EnumPrinterMode::desabilitado);
        EXPECT_FALSE(config.isElginMiniPdv);
        EXPECT_EQ(config.impressoraHabilitada, std::nullopt);
    }
}

TEST(PrinterPluginBaseTest, EachRecordMadeFromADeviceIsANewRecord) {
    const PrinterDevice device{QStringLiteral("POS-80"), QStringLiteral("10.0.0.9:9100"),
                               EnumPrinterType::network};
    const ImpressoraConfigDto first = PrinterPluginBase::parseFromPrinterDevice(device);
    const ImpressoraConfigDto second = PrinterPluginBase::parseFromPrinterDevice(device);
    ASSERT_TRUE(first.base && second.base);
    EXPECT_FALSE(first.base->id.isEmpty());
    EXPECT_NE(first.base->id, second.base->id);
    EXPECT_TRUE(first.base->dataHoraCriado.isValid());
    EXPECT_FALSE(first.base->isDeleted());
}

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
    EXPECT_EQ(typeid(*network), typeid(PrinterNetwork));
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
