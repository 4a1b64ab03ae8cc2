#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <thread>

// A checkout scale on a socat pseudo-terminal pair: the application opens `porta()`, and each
// request byte ENQ (0x05) that reaches the other end is answered with the next scripted
// answer (the last one repeats once the script runs out). A thread of its own answers, so it
// needs no event loop: tests and the sandbox's stand-in program use it alike. Several can run
// at once, one per port, for probing.
class BalancaSerialEmulada {
public:
    // One answer: written after `atrasoMs`, in parts with `pausaMs` between them (a frame split
    // over two writes). No parts is silence: that request gets no answer at all.
    struct Resposta {
        Resposta() = default;
        Resposta(QByteArray bytes) : partes{std::move(bytes)} {}  // NOLINT: a whole answer reads as itself
        QList<QByteArray> partes;
        int atrasoMs = 0;
        int pausaMs = 0;
    };
    // What the application set on its end of the line when the last request arrived. A pty keeps
    // speed, stop bits and odd/mark/space; it forces 8 data bits and drops the parity-on flag.
    struct Linha {
        int baudRate = 0;
        int stopBits = 0;
        bool paridadeImpar = false;
        bool paridadeFixa = false;  // mark or space
    };
    enum class FormaUpx { curta, longa };

    BalancaSerialEmulada();
    ~BalancaSerialEmulada();
    BalancaSerialEmulada(const BalancaSerialEmulada&) = delete;
    BalancaSerialEmulada& operator=(const BalancaSerialEmulada&) = delete;

    // Whether socat made the pair; a test skips without it.
    bool pronta() const { return fd_ >= 0; }
    // The device name the application reads from.
    QString porta() const;
    void responder(QList<Resposta> respostas);
    // Requests received so far, each counted as it arrives, before its answer.
    int pedidos() const { return pedidos_; }
    // Whether every answer due by now has reached the application's end of the line: false
    // while one scripted to be out by now is still being written or is still on its way through
    // socat. A test's clock waits for it at each look, so a loaded machine cannot make an answer
    // late that the script has on time.
    bool emDia() const;
    // Whether an answer is scripted for later than now: meanwhile the scale takes no request.
    bool respondeMaisTarde() const;
    std::optional<Linha> linha() const;
    // Whether this process (the application under test) still holds the application's end open.
    bool abertaPelaAplicacao() const;

    // Toledo layout: STX text ETX.
    static QByteArray toledo(const QByteArray& texto);
    // UPX: the short form STX text CR, or the long form STX text ETX.
    static QByteArray upx(const QByteArray& texto, FormaUpx forma = FormaUpx::curta);
    // Urano: the scale's text line as it prints it.
    static QByteArray urano(const QByteArray& texto);
    static Resposta silencio() { return {}; }
    static Resposta atrasada(Resposta resposta, int atrasoMs);
    // The bytes in two writes, cut after `corte` bytes, `pausaMs` apart.
    static Resposta partida(const QByteArray& bytes, qsizetype corte, int pausaMs);

private:
    void atender();
    bool pausar(int ms) const;
    Linha lerLinha() const;
    void aguardarEntrega(qsizetype bytes) const;

    QTemporaryDir pasta_;
    pid_t socat_ = -1;
    int fd_ = -1;
    int parar_[2] = {-1, -1};
    std::thread atendente_;
    mutable std::mutex mutex_;
    QList<Resposta> respostas_;
    std::optional<Linha> linha_;
    // The answer being given: when its last part is due, and whether it reached the application.
    std::optional<std::chrono::steady_clock::time_point> devidaEm_;
    bool entregue_ = false;
    std::atomic<int> pedidos_{0};
};
