#include "testing/stand_ins/balanca/balanca_serial_emulada.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

BalancaSerialEmulada::BalancaSerialEmulada() {
    const QString aplicacao = pasta_.filePath(QStringLiteral("balanca"));
    const QString balanca = pasta_.filePath(QStringLiteral("balanca-lado-da-balanca"));
    socat_.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + aplicacao,
                                           QStringLiteral("pty,raw,echo=0,link=") + balanca});
    if (!socat_.waitForStarted(5000)) return;
    // socat makes both links before it relays; a short wait for the second one.
    const QDeadlineTimer prazo(5000);
    while (!(QFileInfo::exists(aplicacao) && QFileInfo::exists(balanca)) && !prazo.hasExpired()) QThread::msleep(10);
    fd_ = ::open(balanca.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { ler(); });
}

BalancaSerialEmulada::~BalancaSerialEmulada() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
    socat_.terminate();
    socat_.waitForFinished(2000);
}

QString BalancaSerialEmulada::porta() const { return pasta_.filePath(QStringLiteral("balanca")); }

void BalancaSerialEmulada::responder(QList<std::optional<QByteArray>> respostas) { respostas_ = std::move(respostas); }

QByteArray BalancaSerialEmulada::toledo(const QByteArray& texto) { return QByteArray("\x02") + texto + QByteArray("\x03"); }

void BalancaSerialEmulada::ler() {
    char buffer[64];
    const ssize_t lidos = ::read(fd_, buffer, sizeof buffer);
    for (ssize_t i = 0; i < lidos; ++i) {
        if (buffer[i] != 0x05) continue;
        ++pedidos_;
        if (respostas_.isEmpty()) continue;
        const std::optional<QByteArray> resposta = respostas_.size() > 1 ? respostas_.takeFirst() : respostas_.first();
        if (resposta) (void)!::write(fd_, resposta->constData(), size_t(resposta->size()));
    }
}
