#include "pkg_balanca_checkout/leitura_balanca.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QStringList>
#include <memory>

// Named rather than anonymous: coroutine frames hold these types.
namespace leitura_balanca_detail {

const QString kErroPorta = QStringLiteral(
    "Não foi possível iniciar a comunicação com a balança.\n\nVerifique:\n- Se a balança está conectada.\n"
    "- Se a porta de comunicação está correta.");
const QString kSemResposta = QStringLiteral(
    "Não foi possível interpretar a resposta da balança.\n\nVerifique:\n- Se a velocidade de comunicação (baud rate) "
    "está correto.");

// An unstable weight or no answer: worth another reading.
class PesoIndisponivel : public BalancaException {
public:
    using BalancaException::BalancaException;
};

QString comValor(const QString& mensagem, const QString& valor) {
    return mensagem + QStringLiteral("\nValor retornado pela balança: \"") + valor + QLatin1Char('"');
}

speed_t velocidade(int baudRate) {
    switch (baudRate) {
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        default: throw BalancaException(QStringLiteral("Velocidade de comunicação não suportada: %1.").arg(baudRate));
    }
}

// The open port, raw and non-blocking; closed (after dropping what is pending) on every path.
struct Porta {
    int fd = -1;
    ~Porta() {
        if (fd < 0) return;
        ::tcflush(fd, TCIOFLUSH);
        ::close(fd);
    }
};

void verificar(bool ok) {
    if (!ok) throw BalancaException(QString::fromLocal8Bit(std::strerror(errno)));
}

std::unique_ptr<Porta> abrir(const BalancaConfig& config) {
    auto porta = std::make_unique<Porta>();
    porta->fd = ::open(config.porta.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios modo{};
    if (porta->fd < 0 || ::tcgetattr(porta->fd, &modo) != 0) throw BalancaException(kErroPorta);
    ::cfmakeraw(&modo);
    const speed_t baud = velocidade(config.baudRate);
    ::cfsetispeed(&modo, baud);
    ::cfsetospeed(&modo, baud);
    modo.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB);
    modo.c_cflag |= CLOCAL | CREAD;
    modo.c_cflag |= config.bits == 5 ? CS5 : config.bits == 6 ? CS6 : config.bits == 7 ? CS7 : CS8;
    if (config.parity == 1) modo.c_cflag |= PARENB | PARODD;
    if (config.parity == 2) modo.c_cflag |= PARENB;
    if (config.stopBits == 2) modo.c_cflag |= CSTOPB;
    verificar(::tcsetattr(porta->fd, TCSANOW, &modo) == 0);
    ::tcflush(porta->fd, TCIOFLUSH);
    return porta;
}

QCoro::Task<double> umaLeitura(const BalancaConfig& config, const LeituraBalanca::Esperar& esperar) {
    std::unique_ptr<Porta> porta = abrir(config);
    const char enq = 0x05;
    verificar(::write(porta->fd, &enq, 1) == 1);
    for (int tentativa = 0; tentativa <= 4; ++tentativa) {
        if (config.sleep > 0) co_await esperar(config.sleep);
        int disponiveis = 0;
        verificar(::ioctl(porta->fd, FIONREAD, &disponiveis) == 0);
        if (disponiveis > 0) {
            QByteArray resposta(disponiveis, Qt::Uninitialized);
            const ssize_t lidos = ::read(porta->fd, resposta.data(), size_t(disponiveis));
            verificar(lidos >= 0);
            resposta.truncate(int(lidos));
            for (char c : resposta)
                if (static_cast<unsigned char>(c) > 127) throw BalancaException(kSemResposta);
            co_return LeituraBalanca::lerRespostaToledo(resposta);
        }
    }
    throw PesoIndisponivel(kSemResposta);
}

}  // namespace leitura_balanca_detail

namespace LeituraBalanca {

double lerRespostaToledo(const QByteArray& resposta) {
    using namespace leitura_balanca_detail;
    const QString texto = QString::fromLatin1(resposta);
    QStringList quadros;
    bool algumCr = false;
    for (const QString& pedaco : texto.split(QChar(0x02))) {
        if (pedaco.isEmpty() || (!pedaco.endsWith(QChar(0x03)) && !pedaco.endsWith(QChar(0x0D)))) continue;
        algumCr = algumCr || pedaco.endsWith(QChar(0x0D));
        quadros << pedaco.chopped(1).trimmed();
    }
    if (quadros.isEmpty()) throw PesoIndisponivel(QStringLiteral("Peso instável"));
    const QString quadro = quadros.last();
    if (!algumCr && quadro.size() >= 2) {
        const QChar estado = quadro.at(1);
        if (estado == QLatin1Char('I')) throw PesoIndisponivel(QStringLiteral("Peso instável"));
        if (estado == QLatin1Char('N')) throw BalancaException(comValor(comValor(QStringLiteral("Peso negativo."), quadro), quadro));
        if (estado == QLatin1Char('S')) throw BalancaException(comValor(comValor(QStringLiteral("Peso acima"), quadro), quadro));
    }
    if (quadro.isEmpty()) return 0;
    bool ok = false;
    const double numero = quadro.toDouble(&ok);
    if (!ok) throw BalancaException(comValor(QStringLiteral("Peso inválido."), quadro));
    return quadro.contains(QLatin1Char('.')) ? numero : numero / 1000;
}

QCoro::Task<double> lerPeso(BalancaConfig config, Esperar esperar) {
    using namespace leitura_balanca_detail;
    for (int tentativa = 0; tentativa <= 3; ++tentativa) {
        bool repetir = false;
        try {
            const double peso = co_await umaLeitura(config, esperar);
            if (peso != 0) co_return peso;
        } catch (const PesoIndisponivel&) {
            repetir = true;
        }
        if (repetir) co_await esperar(300);
    }
    throw BalancaException(QStringLiteral(
        "Não foi possível obter o peso da balança.\nVerifique se existe peso sobre a balança e tente novamente."));
}

}  // namespace LeituraBalanca
