/*
 * Exercises PrinterBluetooth against a fake adapter installed in the process-wide
 * BluetoothInstance, which the fixture resets afterwards by setting a null platform. The fake
 * counts switch-on requests and keeps its connections, so the tests can see which link received
 * which bytes. The last test installs the Qt adapter instead and runs only on a machine without
 * Bluetooth hardware.
 */
#include "pkg_printer_plugin/transports/printer_bluetooth.h"

#include <QBluetoothLocalDevice>
#include <gtest/gtest.h>

#include "pkg_printer_plugin/bluetooth/bluetooth_instance.h"
#include "pkg_printer_plugin/bluetooth/qt_bluetooth_serial.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "testing/fake_bluetooth_serial.h"

namespace printer_bluetooth_test {

class PrinterBluetoothTest : public ::testing::Test {
protected:
    void SetUp() override { BluetoothInstance::getInstance().setPlataforma(adaptador); }
    void TearDown() override { BluetoothInstance::getInstance().setPlataforma(nullptr); }

    // Gives the operator's message of a failed print, or "printed" when nothing was thrown; an
    // exception of another type escapes and fails the test.
    QString falhaDe(const PrintParams& params) {
        try {
            PrinterBluetooth().print(params);
        } catch (const PrinterException& error) {
            return error.message();
        }
        return QStringLiteral("printed");
    }

    std::shared_ptr<FakeBluetoothSerial> adaptador = std::make_shared<FakeBluetoothSerial>();
};

TEST_F(PrinterBluetoothTest, KeepsTheLinkForTheSameAddressAndReplacesItForAnother) {
    PrinterBluetooth().print({"AA:AA", "um", false});
    PrinterBluetooth().print({"AA:AA", "dois", false});
    // Two prints to AA:AA share one connection, so its bytes run together as "umdois".
    ASSERT_EQ(adaptador->conexoes.size(), 1);
    EXPECT_EQ(adaptador->conexoes[0]->recebido, "umdois");

    PrinterBluetooth().print({"BB:BB", "tres", false});
    ASSERT_EQ(adaptador->conexoes.size(), 2);
    EXPECT_FALSE(adaptador->conexoes[0]->aberta);
    EXPECT_EQ(adaptador->conexoes[1]->endereco, "BB:BB");
    EXPECT_EQ(adaptador->conexoes[1]->recebido, "tres");
}

TEST_F(PrinterBluetoothTest, AnAdapterSwitchedOffIsSwitchedOnBeforeConnecting) {
    adaptador->estado = EstadoAdaptadorBluetooth::STATE_OFF;
    PrinterBluetooth().print({"AA:AA", "x", false});
    // conectar finds a state other than STATE_ON, habilitar reads STATE_OFF and asks once, and the
    // connection follows in the same print.
    EXPECT_EQ(adaptador->pedidosParaLigar, 1);
    EXPECT_EQ(adaptador->conexoes.size(), 1);
}

TEST_F(PrinterBluetoothTest, PlatformFailuresAndMissingAddressesReachTheOperatorInPortuguese) {
    struct Case {
        std::optional<QString> falha;
        QString connection;
        QString message;
    };
    const Case cases[] = {
        {std::nullopt, QString(), "Conexão bluetooth não informado."},
        {"sem_hardware", "AA:AA", "Este dispositivo não possui hardware para bluetooth."},
        {"connect_error", "AA:AA", "Não foi possível conectar à impressora."},
        {"bluetooth_unavailable", "AA:AA", "A impressão bluetooth está indisponível."},
        {"no_permissions", "AA:AA", "Permissão não concedida ao aplicativo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        adaptador->falha = c.falha;
        // The null address is refused by conectar itself; the other rows are platform failures
        // that traduzido rewords.
        EXPECT_EQ(falhaDe({c.connection, "x", false}), c.message);
    }
    // None of the failures may leave a connection behind.
    EXPECT_TRUE(adaptador->conexoes.isEmpty());
}

TEST_F(PrinterBluetoothTest, ListsPairedDevicesNamingTheNamelessOnes) {
    // The empty name takes the placeholder, and the address still tells the two apart.
    adaptador->pareados = {{"MPT-II", "AA:AA"}, {QString(), "BB:BB"}};
    const QList<PrinterDevice> expected{{"MPT-II", "AA:AA", EnumPrinterType::bluetooth},
                                        {"Nome não encontrado", "BB:BB", EnumPrinterType::bluetooth}};
    EXPECT_EQ(PrinterBluetooth().getPrintersDevices(), expected);
}

TEST(QtBluetoothSerialTest, AMachineWithoutAdapterHasNoBluetoothHardware) {
    // With an adapter present the print would try a real connection, so the test is skipped.
    if (!QBluetoothLocalDevice::allDevices().isEmpty()) GTEST_SKIP() << "this machine has a Bluetooth adapter";
    BluetoothInstance::getInstance().setPlataforma(std::make_shared<QtBluetoothSerial>());
    try {
        PrinterBluetooth().print({"AA:BB:CC:DD:EE:FF", "x", false});
        ADD_FAILURE() << "printed";
    } catch (const PrinterException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Este dispositivo não possui hardware para bluetooth."));
    }
    BluetoothInstance::getInstance().setPlataforma(nullptr);
}

}  // namespace printer_bluetooth_test
