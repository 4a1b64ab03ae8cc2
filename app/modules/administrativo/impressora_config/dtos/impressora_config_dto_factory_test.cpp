/*
 * Checks the factory from two sides. A table with one device per connection type runs through the
 * same expectations, so a wrong branch shows up as text in a neighbouring address field; then two
 * records from one device are compared to prove that identity comes from the call, not from the
 * device.
 */
#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto_factory.h"

#include <gtest/gtest.h>

namespace impressora_config_dto_factory_test {

TEST(ImpressoraConfigDtoFactoryTest, DetectedPrinterAddressLandsOnlyInTheFieldOfItsType) {
    struct Case {
        EnumPrinterType type;
        QString address;
        QString serial, porta, ip;
    };
    // QString compares a null and an empty string as equal, so these rows prove that a field holds
    // no text, not that it is null.
    const QString none;
    const Case cases[] = {
        {EnumPrinterType::network, "192.168.0.50:9100", none, none, "192.168.0.50:9100"},
        {EnumPrinterType::usbSerial, "/dev/usb/lp0", none, "/dev/usb/lp0", none},
        {EnumPrinterType::bluetooth, "00:11:22:33:44:55", "00:11:22:33:44:55", none, none},
        {EnumPrinterType::sdk, "interna", none, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const ImpressoraConfigDto config = ImpressoraConfigDtoFactory::parseFromPrinterDevice(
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
        // Unset, not false: the factory leaves the on/off choice open.
        EXPECT_EQ(config.impressoraHabilitada, std::nullopt);
    }
}

TEST(ImpressoraConfigDtoFactoryTest, EachRecordMadeFromADeviceIsANewRecord) {
    const PrinterDevice device{QStringLiteral("POS-80"), QStringLiteral("10.0.0.9:9100"),
                               EnumPrinterType::network};
    const ImpressoraConfigDto first = ImpressoraConfigDtoFactory::parseFromPrinterDevice(device);
    const ImpressoraConfigDto second = ImpressoraConfigDtoFactory::parseFromPrinterDevice(device);
    // Stops the test here if either is missing, since the lines below dereference both.
    ASSERT_TRUE(first.base && second.base);
    EXPECT_FALSE(first.base->id.isEmpty());
    EXPECT_NE(first.base->id, second.base->id);
    EXPECT_TRUE(first.base->dataHoraCriado.isValid());
    EXPECT_FALSE(first.base->isDeleted());
}

}  // namespace impressora_config_dto_factory_test
