#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A checkout scale on a socat pseudo-terminal pair: the application opens `porta()`, and each
// request byte ENQ (0x05) that reaches the other end is answered with the next scripted
// answer (the last one repeats once the script runs out). A scripted `std::nullopt` is silence:
// that request gets no answer at all. Lives on the thread of the test's event loop.
class BalancaSerialEmulada : public QObject {
    Q_OBJECT

public:
    BalancaSerialEmulada();
    ~BalancaSerialEmulada() override;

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
    void ler();

    QTemporaryDir pasta_;
    QProcess socat_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QList<std::optional<QByteArray>> respostas_;
    int pedidos_ = 0;
};
