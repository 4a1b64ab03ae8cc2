/*
 * Turns a scale's configuration into an open port ready to be asked for a weight. `getPorta`
 * checks the line settings, finds the name, by probing when the choice is automatic, then opens
 * and configures the port and hands its ownership to the caller. `getPortaAutomatica` opens,
 * configures and asks the listed ports in turn until one answers, and returns only its name, so a
 * port found that way is opened a second time for the reading.
 */
#include "pkg_balanca_checkout/port_helper.h"

#include "pkg_balanca_checkout/balanca_exceptions.h"

namespace port_helper_detail {

// The tests' clock recognises the settling wait by this value, so the two change together.
constexpr int kEsperaConfiguracao = 400;
const QByteArray kEnq("\x05", 1);

// Configures and waits for the line to settle; on any failure the port is closed before it goes on.
QCoro::Task<> configurar(IDispositivoSerial& porta, const BalancaConfig& config, const EsperarBalanca& esperar) {
    std::exception_ptr falha;
    try {
        porta.configPort(config.baudRate, config.bits, config.parity, config.stopBits);
        co_await esperar(kEsperaConfiguracao);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) {
        porta.portCloseAndDispose();
        std::rethrow_exception(falha);
    }
}

}  // namespace port_helper_detail

namespace PortHelper {

void validarLinha(const BalancaConfig& config) {
    if (config.stopBits == EnumStopBits::none || config.stopBits == EnumStopBits::onePointFive)
        throw BalancaException(QStringLiteral("Os bits de parada (stop bits) \"%1\" não são suportados pela porta "
                                              "serial. Escolha \"One\" ou \"Two\".")
                                   .arg(EnumStopBitsExtension::label(config.stopBits)));
    if (config.bits < 5 || config.bits > 8)
        throw BalancaException(
            QStringLiteral("Os bits de dados %1 não são suportados pela porta serial. Escolha de 5 a 8.").arg(config.bits));
    // The same speeds as `velocidade` in `serial_plugin.cpp`. One listed only here would pass this
    // check and fail after the port is open.
    static const QList<int> velocidades{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    if (!velocidades.contains(config.baudRate))
        throw BalancaException(
            QStringLiteral("A velocidade de comunicação %1 não é suportada pela porta serial.").arg(config.baudRate));
}

QCoro::Task<std::unique_ptr<IDispositivoSerial>> getPorta(BalancaConfig config, SerialPlugin& serial,
                                                          EsperarBalanca esperar) {
    validarLinha(config);
    std::optional<QString> nome = config.porta;
    if (config.portaAutomatica()) {
        QCoro::Task<std::optional<QString>> sondagem = getPortaAutomatica(config, serial, esperar);
        nome = co_await std::move(sondagem);
    }
    // A probe that found no answering port leaves `nome` empty.
    if (!nome) throw LeituraBalancaErroPorta();
    std::unique_ptr<IDispositivoSerial> porta = serial.obterDispositivoPelaPlataforma(*nome);
    if (!porta->portaDisponivel()) {
        porta->portCloseAndDispose();
        throw LeituraBalancaErroPorta();
    }
    co_await port_helper_detail::configurar(*porta, config, esperar);
    co_return porta;
}

QCoro::Task<std::optional<QString>> getPortaAutomatica(BalancaConfig config, SerialPlugin& serial,
                                                       EsperarBalanca esperar) {
    // Covers callers that come here directly; through `getPorta` it is the second check.
    validarLinha(config);
    for (const QString& nome : serial.listarPortasDisponiveis()) {
        std::unique_ptr<IDispositivoSerial> porta = serial.obterDispositivoPelaPlataforma(nome);
        if (!porta->portaDisponivel()) {
            porta->portCloseAndDispose();
            continue;
        }
        bool respondeu = false;
        try {
            co_await port_helper_detail::configurar(*porta, config, esperar);
            porta->write(port_helper_detail::kEnq);
            for (int olhada = 0; olhada < kOlhadasPorResposta && !respondeu; ++olhada) {
                if (config.sleep > 0) co_await esperar(config.sleep);
                // Any byte counts as an answer; nothing is decoded here.
                respondeu = porta->bytesAvailable() > 0;
            }
        } catch (const std::exception&) {
            // A port that fails midway counts as silent, and the probe goes on to the next.
            respondeu = false;
        }
        // Closed before the name is returned, so that `getPorta` can open it afresh. After a
        // failure in `configurar` it is already closed and this does nothing.
        porta->portCloseAndDispose();
        if (respondeu) co_return nome;
    }
    co_return std::nullopt;
}

}  // namespace PortHelper
