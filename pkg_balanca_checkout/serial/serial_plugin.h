#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "pkg_balanca_checkout/serial/i_dispositivo_serial.h"

// The platform's serial ports: lists them and hands out a port object by name. One instance per
// process serves the application; tests make their own with the ports they stand up.
class SerialPlugin {
public:
    virtual ~SerialPlugin() = default;
    // Port names in the order the system offers them.
    virtual QStringList listarPortasDisponiveis() = 0;
    // The port of that name, not opened.
    virtual std::unique_ptr<IDispositivoSerial> obterDispositivoPelaPlataforma(const QString& porta) = 0;

    static SerialPlugin& instance();
};

// Serial ports on termios: any device path opens, pseudo-terminals included, so a port typed by
// hand is used as typed. The list comes from `listar` (the system's serial devices by default).
class SerialPluginImpl : public SerialPlugin {
public:
    using Listar = std::function<QStringList()>;
    explicit SerialPluginImpl(Listar listar = {});
    QStringList listarPortasDisponiveis() override;
    std::unique_ptr<IDispositivoSerial> obterDispositivoPelaPlataforma(const QString& porta) override;

private:
    Listar listar_;
};
