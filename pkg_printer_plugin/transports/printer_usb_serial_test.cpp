#include "pkg_printer_plugin/transports/printer_usb_serial.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "testing/pty_pair.h"

namespace printer_usb_serial_test {

QByteArray todosOsBytes() {
    QByteArray bytes;
    for (int volta = 0; volta < 4; ++volta)
        for (int i = 0; i < 256; ++i) bytes.append(char(i));
    return bytes;
}

TEST(PrinterUsbSerialTest, WritesEveryByteUnchangedInOneWriteOrOneWriteAByte) {
    for (const bool fastWrite : {true, false}) {
        SCOPED_TRACE(fastWrite);
        PtyPair pty;
        const QByteArray bytes = todosOsBytes();
        PrinterUsbSerial().print({pty.slavePath(), bytes, fastWrite});
        EXPECT_EQ(pty.recebido(bytes.size()), bytes);
    }
}

TEST(PrinterUsbSerialTest, DevicesThatCannotTakeTheJobFailWithTheirTexts) {
    PtyPair ocupada;
    const int trava = ::open(ocupada.slavePath().toLocal8Bit().constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    ASSERT_EQ(::flock(trava, LOCK_EX | LOCK_NB), 0);
    struct Case {
        QString path;
        QString message;
    };
    const Case cases[] = {
        {QString(), "A porta serial não foi informada."},
        // A path that names no device: nothing there, a folder.
        {"/dev/usb/lp-nao-existe", "Não foi possível realizar a comunicação com a impressora."},
        {"/tmp", "Não foi possível realizar a comunicação com a impressora."},
        // Another job holds the printer.
        {ocupada.slavePath(), "A conexão serial não foi iniciada."},
        // Opens, then refuses every write.
        {"/dev/full", "Não foi possível realizar a comunicação com a impressora."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            PrinterUsbSerial().print({c.path, QByteArray("\x1b@hello\n"), true});
            ADD_FAILURE() << "printed";
        } catch (const PrinterException& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
    ::close(trava);
}

// A mistyped port naming a document (the database, say) must never be overwritten.
TEST(PrinterUsbSerialTest, ARegularFileIsRefusedAndKeepsItsBytes) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("dados.db"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("SQLite format 3");
    arquivo.close();
    try {
        PrinterUsbSerial().print({caminho, QByteArray("\x1b@hello\n"), true});
        ADD_FAILURE() << "printed";
    } catch (const PrinterException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Não foi possível realizar a comunicação com a impressora."));
    }
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("SQLite format 3"));
}

// What is checked is the file opened, so a link to a document or a pipe someone reads (which
// opens at once, unlike a pipe nobody reads) is refused as well and gets none of the job.
TEST(PrinterUsbSerialTest, ALinkToADocumentOrAPipeBeingReadIsRefusedAndGetsNothing) {
    QTemporaryDir pasta;
    const QString documento = pasta.filePath(QStringLiteral("dados.db"));
    QFile arquivo(documento);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("SQLite format 3");
    arquivo.close();
    const QString link = pasta.filePath(QStringLiteral("lp0"));
    ASSERT_TRUE(QFile::link(documento, link));
    const QString fifo = pasta.filePath(QStringLiteral("lp1"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const int leitor = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(leitor, 0);
    for (const QString& caminho : {link, fifo}) {
        SCOPED_TRACE(caminho.toStdString());
        try {
            PrinterUsbSerial().print({caminho, QByteArray("\x1b@hello\n"), true});
            ADD_FAILURE() << "printed";
        } catch (const PrinterException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Não foi possível realizar a comunicação com a impressora."));
        }
    }
    char buffer[64];
    EXPECT_LE(::read(leitor, buffer, sizeof buffer), 0) << "the pipe received bytes";
    ::close(leitor);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("SQLite format 3"));
}

TEST(PrinterUsbSerialTest, ListsOnePrinterForPathsSharingThePartBeforeTheBrace) {
    PrinterUsbSerial transport([] {
        return QStringList{"/dev/usb/lp0{a}", "/dev/usb/lp0{b}", "/dev/usb/lp1", "/dev/usb/lp1"};
    });
    const QList<PrinterDevice> expected{{"Impressora USB", "/dev/usb/lp0{a}", EnumPrinterType::usbSerial},
                                        {"Impressora USB", "/dev/usb/lp1", EnumPrinterType::usbSerial}};
    EXPECT_EQ(transport.getPrintersDevices(), expected);
}

}  // namespace printer_usb_serial_test
