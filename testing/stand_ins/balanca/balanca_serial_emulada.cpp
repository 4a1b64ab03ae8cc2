#include "testing/stand_ins/balanca/balanca_serial_emulada.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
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

void BalancaSerialEmulada::responder(QList<std::optional<QByteArray>> respostas) {
    const std::lock_guard trava(mutex_);
    respostas_ = std::move(respostas);
}

QByteArray BalancaSerialEmulada::toledo(const QByteArray& texto) { return QByteArray("\x02") + texto + QByteArray("\x03"); }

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
            std::optional<QByteArray> resposta;
            {
                const std::lock_guard trava(mutex_);
                if (!respostas_.isEmpty()) resposta = respostas_.size() > 1 ? respostas_.takeFirst() : respostas_.first();
            }
            // Counted once the answer is out, so a reader that saw the count sees the answer too.
            if (resposta) (void)!::write(fd_, resposta->constData(), size_t(resposta->size()));
            ++pedidos_;
        }
    }
}
