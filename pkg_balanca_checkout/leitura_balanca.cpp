#include "pkg_balanca_checkout/leitura_balanca.h"

#include "pkg_balanca_checkout/layout_leitura.h"

namespace leitura_balanca_detail {

constexpr int kLeituras = 4;
constexpr int kPausaEntreLeituras = 300;

// A Toledo or UPX frame opens with STX and ends with ETX or CR; an Urano answer is bare text
// that says nothing of its end, so it is whole as it arrives.
bool quadroAberto(const QByteArray& resposta) {
    return resposta.contains('\x02') && !resposta.contains('\x03') && !resposta.contains('\r');
}

// The answer is what arrived by the look that found no frame still open. A scale that writes its
// frame in parts is read whole: the first part alone would decode as another weight, and its
// tail would be taken for the next reading's answer. Bytes still without an end by the last look
// are the answer as they are; whatever arrives later is dropped by the flush.
QCoro::Task<QByteArray> realizaLeitura(IDispositivoSerial& porta, const BalancaConfig& config,
                                       const LeituraBalanca::Esperar& esperar) {
    QByteArray resposta;
    for (int tentativas = 0; tentativas < PortHelper::kOlhadasPorResposta; ++tentativas) {
        if (config.sleep > 0) co_await esperar(config.sleep);
        if (porta.bytesAvailable() > 0) resposta += porta.read();
        if (!resposta.isEmpty() && !quadroAberto(resposta)) break;
    }
    if (resposta.isEmpty()) throw BalancaNoDataAvailableException();
    porta.flush();
    co_return resposta;
}

QCoro::Task<double> realizarLeitura(const BalancaConfig& config, SerialPlugin& serial,
                                    const LeituraBalanca::Esperar& esperar) {
    QCoro::Task<std::unique_ptr<IDispositivoSerial>> abrindo = PortHelper::getPorta(config, serial, esperar);
    std::unique_ptr<IDispositivoSerial> porta = co_await std::move(abrindo);
    std::exception_ptr falha;
    double peso = 0;
    try {
        porta->write(QByteArray("\x05", 1));
        QCoro::Task<QByteArray> lendo = realizaLeitura(*porta, config, esperar);
        const QByteArray resposta = co_await std::move(lendo);
        peso = LayoutLeitura::all(resposta, config);
    } catch (...) {
        falha = std::current_exception();
    }
    porta->portCloseAndDispose();
    if (falha) std::rethrow_exception(falha);
    co_return peso;
}

}  // namespace leitura_balanca_detail

namespace LeituraBalanca {

QCoro::Task<double> lerPeso(BalancaConfig config, Esperar esperar, SerialPlugin& serial) {
    using namespace leitura_balanca_detail;
    for (int tentativa = 0; tentativa < kLeituras; ++tentativa) {
        bool pausar = false;
        try {
            QCoro::Task<double> leitura = realizarLeitura(config, serial, esperar);
            const double peso = co_await std::move(leitura);
            if (peso != 0) co_return peso;
        } catch (const LeituraBalancaPesoInstavelException&) {
            pausar = true;
        } catch (const BalancaNoDataAvailableException&) {
            pausar = true;
        }
        if (pausar) co_await esperar(kPausaEntreLeituras);
    }
    throw BalancaException(QStringLiteral(
        "Não foi possível obter o peso da balança.\nVerifique se existe peso sobre a balança e tente novamente."));
}

}  // namespace LeituraBalanca
