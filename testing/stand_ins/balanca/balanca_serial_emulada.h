#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <thread>

// A checkout scale on a socat pseudo-terminal pair: the application opens `porta()`, and each
// request byte ENQ (0x05) that reaches the other end is answered with the next scripted
// answer (the last one repeats once the script runs out). A scripted `std::nullopt` is silence:
// that request gets no answer at all. A thread of its own answers, so it needs no event loop:
// tests and the sandbox's stand-in program use it alike.
class BalancaSerialEmulada {
public:
    BalancaSerialEmulada();
    ~BalancaSerialEmulada();
    BalancaSerialEmulada(const BalancaSerialEmulada&) = delete;
    BalancaSerialEmulada& operator=(const BalancaSerialEmulada&) = delete;

    // Whether socat made the pair; a test skips without it.
    bool pronta() const { return fd_ >= 0; }
    // The device name the application reads from.
    QString porta() const;
    void responder(QList<std::optional<QByteArray>> respostas);
    // Requests received so far.
    int pedidos() const { return pedidos_; }

    // The answers of a Toledo-layout scale: STX text ETX.
    static QByteArray toledo(const QByteArray& texto);

private:
    void atender();

    QTemporaryDir pasta_;
    pid_t socat_ = -1;
    int fd_ = -1;
    int parar_[2] = {-1, -1};
    std::thread atendente_;
    std::mutex mutex_;
    QList<std::optional<QByteArray>> respostas_;
    std::atomic<int> pedidos_{0};
};
