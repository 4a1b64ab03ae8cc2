/*
 * Prints to a capture printer whose mode decides how the connection goes, and compares either the
 * jobs received or the exact error text. The failing cases go through falhaDe, which expects a
 * throw and hands back its message for comparison, including the configured address that print
 * appends.
 */
#include "pkg_printer_plugin/transports/printer_network.h"

#include <gtest/gtest.h>

#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "testing/network_printer_capture.h"

namespace printer_network_test {

QString falhaDe(PrinterNetwork& transport, const PrintParams& params) {
    try {
        transport.print(params);
    } catch (const PrinterException& error) {
        // The catch also accepts subclasses, so the exact type is compared to show that print
        // flattened them.
        EXPECT_EQ(typeid(error), typeid(PrinterException)) << "every failure reaches the caller as a plain one";
        return error.message();
    }
    ADD_FAILURE() << "printed";
    return {};
}

TEST(PrinterNetworkTest, WritesTheBytesUnchangedToTheHostAndPortAndFindsNoPrinters) {
    NetworkPrinterCapture impressora;
    QByteArray bytes;
    // Each byte value once, so zero, control bytes and those above 127 must all arrive as sent.
    for (int i = 0; i < 256; ++i) bytes.append(char(i));
    PrinterNetwork transport;
    transport.print({impressora.endereco(), bytes, false});
    // Ends the test if no job came, because first() must not be called on an empty list.
    ASSERT_TRUE(impressora.esperarJobs(1));
    EXPECT_EQ(impressora.jobs().first(), bytes);
    EXPECT_TRUE(transport.getPrintersDevices().isEmpty());
}

TEST(PrinterNetworkTest, ASlowPrinterStillGetsAWholeJob) {
    NetworkPrinterCapture impressora(NetworkPrinterCapture::Modo::lento);
    // 65536 bytes, compared by length once the printer in slow mode has taken them.
    const QByteArray bytes(64 * 1024, 'x');
    PrinterNetwork transport;
    transport.print({impressora.endereco(), bytes, false});
    ASSERT_TRUE(impressora.esperarJobs(1));
    EXPECT_EQ(impressora.jobs().first().size(), bytes.size());
}

TEST(PrinterNetworkTest, AddressesThatCannotBeUsedNameTheAddressInTheMessage) {
    struct Case {
        QString connection;
        QString message;
    };
    // The first four rows fail while the address is parsed, before a socket exists; the last
    // reaches name lookup, where the reserved .invalid domain does not resolve.
    const Case cases[] = {
        {QString(), "O IP da impressora não foi informado.\nIP configurado: \"null\""},
        {"192.168.0.10", "Não foi possível realizar a comunicação com a impressora.\nIP configurado: \"192.168.0.10\""},
        {" :9100", "O IP da impressora não está no formato correto.\nIP configurado: \" :9100\""},
        {"127.0.0.1:abc", "O IP da impressora não está no formato correto.\nIP configurado: \"127.0.0.1:abc\""},
        {"impressora.invalid:9100",
         "Não foi possível realizar a comunicação com a impressora.\nIP configurado: \"impressora.invalid:9100\""},
    };
    PrinterNetwork transport;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connection.toStdString());
        EXPECT_EQ(falhaDe(transport, {c.connection, QByteArray("\x1b@", 2), false}), c.message);
    }
}

TEST(PrinterNetworkTest, RefusedUnansweredAndResetConnectionsFailWithTheirOwnTexts) {
    struct Case {
        NetworkPrinterCapture::Modo modo;
        QString message;
    };
    // Refusal and timeout have messages of their own; a reset ends in the default branch of
    // falhaDoSocket.
    const Case cases[] = {
        {NetworkPrinterCapture::Modo::recusar, "A impressora recusou a comunicação. Verifique o IP configurado."},
        {NetworkPrinterCapture::Modo::semResposta, "O tempo limite de conexão foi alcançado. Verifique a sua impressora."},
        {NetworkPrinterCapture::Modo::resetar, "Não foi possível realizar a comunicação com a impressora."},
    };
    // A short connect limit keeps the unanswered case quick; the rule is the same at 8 s.
    PrinterNetwork transport(300);
    // More than the kernel's buffers hold, so the reset meets the write.
    const QByteArray grande(16 * 1024 * 1024, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.modo));
        NetworkPrinterCapture impressora(c.modo);
        // The expected address is read from the capture because each case makes a new one.
        EXPECT_EQ(falhaDe(transport, {impressora.endereco(), grande, false}),
                  c.message + "\nIP configurado: \"" + impressora.endereco() + '"');
        // None of the three may count as a received job.
        EXPECT_TRUE(impressora.jobs().isEmpty());
    }
}

}  // namespace printer_network_test
