#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "pkg_printer_plugin/bluetooth/i_bluetooth_serial.h"

// A Bluetooth adapter in memory for the printer transport: its state, its paired devices, the
// connections it opened and what each received, and a failure code to play on the next call.
class FakeBluetoothSerial : public IBluetoothSerial {
public:
    struct Conexao {
        QString endereco;
        QByteArray recebido;
        bool aberta = true;
    };

    int estado = EstadoAdaptadorBluetooth::STATE_ON;
    QList<BluetoothDispositivo> pareados;
    // Every connection opened, in order.
    QList<std::shared_ptr<Conexao>> conexoes;
    int pedidosParaLigar = 0;
    // The platform code the next call fails with ("connect_error", ...); "sem_hardware"
    // plays a machine without Bluetooth.
    std::optional<QString> falha;

    int state() override {
        falharSePedido();
        return estado;
    }
    void requestEnable() override {
        falharSePedido();
        ++pedidosParaLigar;
        estado = EstadoAdaptadorBluetooth::STATE_ON;
    }
    QList<BluetoothDispositivo> bondedDevices() override {
        falharSePedido();
        return pareados;
    }
    std::unique_ptr<IBluetoothConexao> connect(const QString& address) override {
        falharSePedido();
        auto conexao = std::make_shared<Conexao>();
        conexao->endereco = address;
        conexoes.append(conexao);
        return std::make_unique<Link>(conexao);
    }

private:
    class Link : public IBluetoothConexao {
    public:
        explicit Link(std::shared_ptr<Conexao> conexao) : conexao_(std::move(conexao)) {}
        bool isConnected() const override { return conexao_->aberta; }
        void write(const QByteArray& bytes) override { conexao_->recebido.append(bytes); }
        void close() override { conexao_->aberta = false; }

    private:
        std::shared_ptr<Conexao> conexao_;
    };

    void falharSePedido() {
        if (!falha) return;
        const QString code = *std::exchange(falha, std::nullopt);
        if (code == QStringLiteral("sem_hardware")) throw BluetoothNaoSuportadoException();
        throw BluetoothPlatformException(code);
    }
};
