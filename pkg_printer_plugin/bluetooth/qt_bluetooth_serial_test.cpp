#include "pkg_printer_plugin/bluetooth/qt_bluetooth_serial.h"

#include <QBluetoothSocket>
#include <QCoreApplication>
#include <QPointer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace qt_bluetooth_serial_test {

// A print's worker closes its link while the application's thread deletes the socket, as a
// failing connection does: the socket goes once, on the application's thread, and the close
// never reaches it after it has gone (it once posted to the socket it had just looked at).
TEST(QtBluetoothConexaoTest, ClosingFromAWorkerWhileTheSocketGoesOnTheApplicationsThreadIsSafe) {
    constexpr int kVezes = 300;
    for (int i = 0; i < kVezes; ++i) {
        auto* socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol);
        QPointer<QBluetoothSocket> vigia(socket);
        std::unique_ptr<IBluetoothConexao> conexao = QtBluetoothSerial::conexao(socket);
        std::atomic<bool> comecou{false};
        std::thread worker([&conexao, &comecou] {
            comecou = true;
            conexao->close();
        });
        while (!comecou) std::this_thread::yield();
        if (i % 2 == 0) delete socket;
        worker.join();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(vigia.isNull()) << "the socket goes with the closed link";
        conexao.reset();
    }
}

// A print's worker asks whether the link holds while the application's thread deletes the
// socket: the answer comes from the application's thread, which alone looks at the socket.
TEST(QtBluetoothConexaoTest, AskingFromAWorkerWhetherTheLinkHoldsWhileTheSocketGoesIsSafe) {
    constexpr int kVezes = 300;
    for (int i = 0; i < kVezes; ++i) {
        auto* socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol);
        std::unique_ptr<IBluetoothConexao> conexao = QtBluetoothSerial::conexao(socket);
        std::atomic<bool> comecou{false};
        std::atomic<bool> respondeu{false};
        bool conectado = true;
        std::thread worker([&conexao, &comecou, &respondeu, &conectado] {
            comecou = true;
            conectado = conexao->isConnected();
            respondeu = true;
        });
        while (!comecou) std::this_thread::yield();
        if (i % 2 == 0) delete socket;
        // The worker's question is answered by this thread's event loop.
        while (!respondeu) QCoreApplication::processEvents();
        worker.join();
        EXPECT_FALSE(conectado) << "a socket never connected, or gone, holds no link";
        conexao.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace qt_bluetooth_serial_test
