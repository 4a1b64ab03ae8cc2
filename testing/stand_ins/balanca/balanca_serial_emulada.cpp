#include "testing/stand_ins/balanca/balanca_serial_emulada.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

extern char** environ;

BalancaSerialEmulada::BalancaSerialEmulada() {
    const QByteArray aplicacao = "pty,raw,echo=0,link=" + pasta_.filePath(QStringLiteral("balanca")).toLocal8Bit();
    const QString lado = pasta_.filePath(QStringLiteral("balanca-lado-da-balanca"));
    const QByteArray balanca = "pty,raw,echo=0,link=" + lado.toLocal8Bit();
    char* argumentos[] = {const_cast<char*>("socat"), const_cast<char*>(aplicacao.constData()),
                          const_cast<char*>(balanca.constData()), nullptr};
    // socat starts with every signal unblocked and at its default: a caller that blocks the
    // stopping signals for its own sigwait (the stand-ins' program) would otherwise hand that
    // mask on, and socat would never end on the SIGTERM that stops it below.
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    sigset_t nenhum;
    sigemptyset(&nenhum);
    posix_spawnattr_setsigmask(&atributos, &nenhum);
    sigset_t padrao;
    sigfillset(&padrao);
    posix_spawnattr_setsigdefault(&atributos, &padrao);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int iniciou = posix_spawnp(&socat_, "socat", nullptr, &atributos, argumentos, environ);
    posix_spawnattr_destroy(&atributos);
    if (iniciou != 0) {
        socat_ = -1;
        return;
    }
    // socat makes both links before it relays; a short wait for them.
    const QDeadlineTimer prazo(5000);
    while (!(QFileInfo::exists(porta()) && QFileInfo::exists(lado)) && !prazo.hasExpired()) QThread::msleep(10);
    fd_ = ::open(lado.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0 || ::pipe(parar_) != 0) return;
    atendente_ = std::thread([this] { atender(); });
}

BalancaSerialEmulada::~BalancaSerialEmulada() {
    if (atendente_.joinable()) {
        (void)!::write(parar_[1], "x", 1);
        atendente_.join();
    }
    for (const int fd : {parar_[0], parar_[1], fd_})
        if (fd >= 0) ::close(fd);
    if (socat_ > 0) {
        ::kill(socat_, SIGTERM);
        ::waitpid(socat_, nullptr, 0);
    }
}

QString BalancaSerialEmulada::porta() const { return pasta_.filePath(QStringLiteral("balanca")); }

void BalancaSerialEmulada::responder(QList<Resposta> respostas) {
    const std::lock_guard trava(mutex_);
    respostas_ = std::move(respostas);
}

std::optional<BalancaSerialEmulada::Linha> BalancaSerialEmulada::linha() const {
    const std::lock_guard trava(mutex_);
    return linha_;
}

bool BalancaSerialEmulada::abertaPelaAplicacao() const {
    const QString terminal = QFileInfo(porta()).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == terminal) return true;
    return false;
}

QByteArray BalancaSerialEmulada::toledo(const QByteArray& texto) { return QByteArray("\x02") + texto + QByteArray("\x03"); }

QByteArray BalancaSerialEmulada::upx(const QByteArray& texto, FormaUpx forma) {
    return QByteArray("\x02") + texto + QByteArray(forma == FormaUpx::curta ? "\x0D" : "\x03");
}

QByteArray BalancaSerialEmulada::urano(const QByteArray& texto) { return texto + QByteArray("\r\n"); }

BalancaSerialEmulada::Resposta BalancaSerialEmulada::atrasada(Resposta resposta, int atrasoMs) {
    resposta.atrasoMs = atrasoMs;
    return resposta;
}

BalancaSerialEmulada::Resposta BalancaSerialEmulada::partida(const QByteArray& bytes, qsizetype corte, int pausaMs) {
    Resposta resposta;
    resposta.partes = {bytes.left(corte), bytes.mid(corte)};
    resposta.pausaMs = pausaMs;
    return resposta;
}

// The application's end shares its termios with this one: opened for a moment to read them.
BalancaSerialEmulada::Linha BalancaSerialEmulada::lerLinha() const {
    Linha linha;
    const int fd = ::open(porta().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios modo{};
    if (fd < 0) return linha;
    if (::tcgetattr(fd, &modo) == 0) {
        switch (::cfgetospeed(&modo)) {
            case B1200: linha.baudRate = 1200; break;
            case B2400: linha.baudRate = 2400; break;
            case B4800: linha.baudRate = 4800; break;
            case B9600: linha.baudRate = 9600; break;
            case B19200: linha.baudRate = 19200; break;
            case B38400: linha.baudRate = 38400; break;
            case B57600: linha.baudRate = 57600; break;
            case B115200: linha.baudRate = 115200; break;
            default: break;
        }
        linha.stopBits = (modo.c_cflag & CSTOPB) ? 2 : 1;
        linha.paridadeImpar = modo.c_cflag & PARODD;
        linha.paridadeFixa = modo.c_cflag & CMSPAR;
    }
    ::close(fd);
    return linha;
}

// A pause the destructor can cut short: false when the scale is being stopped.
bool BalancaSerialEmulada::pausar(int ms) const {
    if (ms <= 0) return true;
    pollfd parar{parar_[0], POLLIN, 0};
    return ::poll(&parar, 1, ms) == 0;
}

void BalancaSerialEmulada::atender() {
    pollfd eventos[2] = {{fd_, POLLIN, 0}, {parar_[0], POLLIN, 0}};
    while (::poll(eventos, 2, -1) >= 0 && !(eventos[1].revents & POLLIN)) {
        if (!(eventos[0].revents & POLLIN)) {
            if (eventos[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return;  // socat has gone
            continue;
        }
        char buffer[64];
        const ssize_t lidos = ::read(fd_, buffer, sizeof buffer);
        for (ssize_t i = 0; i < lidos; ++i) {
            if (buffer[i] != 0x05) continue;
            const auto recebido = std::chrono::steady_clock::now();
            const Linha linha = lerLinha();
            Resposta resposta;
            {
                const std::lock_guard trava(mutex_);
                linha_ = linha;
                if (!respostas_.isEmpty()) resposta = respostas_.size() > 1 ? respostas_.takeFirst() : respostas_.first();
                devidaEm_.reset();
                entregue_ = false;
                if (!resposta.partes.isEmpty())
                    devidaEm_ = recebido + std::chrono::milliseconds(resposta.atrasoMs + resposta.pausaMs * (resposta.partes.size() - 1));
            }
            ++pedidos_;
            // A slow scale; the answering thread has nothing else to do meanwhile.
            if (!pausar(resposta.atrasoMs)) return;
            for (qsizetype parte = 0; parte < resposta.partes.size(); ++parte) {
                if (parte > 0 && !pausar(resposta.pausaMs)) return;
                (void)!::write(fd_, resposta.partes[parte].constData(), size_t(resposta.partes[parte].size()));
            }
            if (!resposta.partes.isEmpty()) {
                aguardarEntrega(resposta.partes.last().size());
                const std::lock_guard trava(mutex_);
                entregue_ = true;
            }
        }
    }
}

bool BalancaSerialEmulada::emDia() const {
    const std::lock_guard trava(mutex_);
    return !devidaEm_ || entregue_ || std::chrono::steady_clock::now() < *devidaEm_;
}

bool BalancaSerialEmulada::respondeMaisTarde() const {
    const std::lock_guard trava(mutex_);
    return devidaEm_ && !entregue_ && std::chrono::steady_clock::now() < *devidaEm_;
}

// Until the application's end holds the last `bytes` written, the application has read them (the
// wait ends after 200 ms), the next request arrives or the scale is stopped.
void BalancaSerialEmulada::aguardarEntrega(qsizetype bytes) const {
    const int fd = ::open(porta().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    const QDeadlineTimer prazo(200);
    int naFila = 0;
    pollfd eventos[2] = {{fd_, POLLIN, 0}, {parar_[0], POLLIN, 0}};
    while (::ioctl(fd, FIONREAD, &naFila) == 0 && naFila < bytes && !prazo.hasExpired() && ::poll(eventos, 2, 1) == 0) {
    }
    ::close(fd);
}
