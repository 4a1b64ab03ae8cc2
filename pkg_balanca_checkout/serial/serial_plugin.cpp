/*
 * Drives serial ports through file descriptors and termios, and lists the ones found in `/dev`. A
 * device is created closed; `portaDisponivel` opens it, `configPort` sets the line, and then bytes
 * pass through `write`, `bytesAvailable` and `read`. System calls that fail in these steps after
 * opening surface as `ErroPortaSerial` with the system's own reason. `SerialPluginImpl` creates
 * the devices and takes its list of ports from a replaceable function.
 */
#include "pkg_balanca_checkout/serial/serial_plugin.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <cstring>

#include "pkg_balanca_checkout/balanca_exceptions.h"

bool IDispositivoSerial::portaDisponivel() {
    if (isOpen()) return true;
    try {
        return openReadWrite();
    } catch (const std::exception&) {
        return false;
    }
}

void IDispositivoSerial::portCloseAndDispose() {
    if (!isOpen()) return;
    try {
        // Flushing can fail, for instance on an adapter that was unplugged; the error is dropped
        // so that the descriptor is still closed.
        flush();
    } catch (const std::exception&) {
    }
    close();
}

namespace serial_plugin_detail {

// Describes the current `errno`, so it has to be called before another system call replaces it.
QString erroDoSistema() { return QString::fromLocal8Bit(std::strerror(errno)); }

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
        default:
            throw BalancaException(
                QStringLiteral("A velocidade de comunicação %1 não é suportada pela porta serial.").arg(baudRate));
    }
}

class DispositivoSerial : public IDispositivoSerial {
public:
    explicit DispositivoSerial(QString nome) : nome_(std::move(nome)) {}
    // Closes a device dropped without `portCloseAndDispose`, here without a flush.
    ~DispositivoSerial() override { close(); }

    const QString& nome() const override { return nome_; }
    bool isOpen() const override { return fd_ >= 0; }

    bool openReadWrite() override {
        if (isOpen()) return true;
        // `O_NONBLOCK` keeps opening and reading from waiting on the line, `O_NOCTTY` keeps the
        // port from becoming the controlling terminal, and `O_CLOEXEC` keeps child processes from
        // inheriting it.
        fd_ = ::open(nome_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        termios modo{};
        // Asking for the terminal modes rejects a path that opens but is not a terminal, such as a
        // regular file.
        if (fd_ >= 0 && ::tcgetattr(fd_, &modo) == 0) return true;
        close();
        return false;
    }

    void configPort(int baudRate, int bits, EnumParity parity, EnumStopBits stopBits) override {
        termios modo{};
        // Starts from the line's present modes. Raw mode then turns off echo, line editing and the
        // translation of CR to newline, which would hide the CR that ends a frame.
        verificar(::tcgetattr(fd_, &modo) == 0);
        ::cfmakeraw(&modo);
        const speed_t baud = velocidade(baudRate);
        ::cfsetispeed(&modo, baud);
        ::cfsetospeed(&modo, baud);
        // Cleared first because the choices below only add bits; a parity or stop bit left by an
        // earlier use would otherwise remain.
        modo.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
        // Ignores the modem control lines and enables the receiver.
        modo.c_cflag |= CLOCAL | CREAD;
        modo.c_cflag |= bits == 5 ? CS5 : bits == 6 ? CS6 : bits == 7 ? CS7 : CS8;
        switch (parity) {
            case EnumParity::none: break;
            case EnumParity::odd: modo.c_cflag |= PARENB | PARODD; break;
            case EnumParity::even: modo.c_cflag |= PARENB; break;
            // With `CMSPAR` the parity bit is constant: 1 when `PARODD` is set (mark), 0 when it
            // is not (space).
            case EnumParity::mark: modo.c_cflag |= PARENB | CMSPAR | PARODD; break;
            case EnumParity::space: modo.c_cflag |= PARENB | CMSPAR; break;
        }
        if (stopBits == EnumStopBits::two) modo.c_cflag |= CSTOPB;
        verificar(::tcsetattr(fd_, TCSANOW, &modo) == 0);
        // An answer to an earlier request (a probe's) is not this reading's.
        flush();
    }

    void write(const QByteArray& bytes) override {
        verificar(::write(fd_, bytes.constData(), size_t(bytes.size())) == bytes.size());
    }

    int bytesAvailable() override {
        int disponiveis = 0;
        verificar(::ioctl(fd_, FIONREAD, &disponiveis) == 0);
        return disponiveis;
    }

    QByteArray read() override {
        const int disponiveis = bytesAvailable();
        QByteArray bytes(disponiveis, Qt::Uninitialized);
        if (disponiveis == 0) return bytes;
        const ssize_t lidos = ::read(fd_, bytes.data(), size_t(disponiveis));
        // `EAGAIN` means that nothing was waiting after all, and gives an empty result instead of
        // a failure.
        verificar(lidos >= 0 || errno == EAGAIN);
        bytes.truncate(lidos < 0 ? 0 : qsizetype(lidos));
        return bytes;
    }

    void flush() override { verificar(::tcflush(fd_, TCIOFLUSH) == 0); }

    bool close() override {
        if (fd_ < 0) return true;
        const bool fechou = ::close(fd_) == 0;
        // Reset even when closing failed, so a second call cannot close a number the system has
        // since given to another file.
        fd_ = -1;
        return fechou;
    }

private:
    void verificar(bool ok) const {
        if (!ok)
            throw ErroPortaSerial(QStringLiteral("Falha na comunicação com a balança pela porta %1.").arg(nome_),
                                  erroDoSistema());
    }

    QString nome_;
    // -1 while closed; `isOpen` rests on this alone.
    int fd_ = -1;
};

QStringList portasDoSistema() {
    QStringList portas;
    // `QDir::System` is what lets device files into the list. The names come sorted, so the probe
    // tries ttyACM0 before ttyS0, and that before ttyUSB0.
    for (const QString& nome : QDir(QStringLiteral("/dev")).entryList(
             {QStringLiteral("ttyS*"), QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")}, QDir::System))
        portas << QStringLiteral("/dev/") + nome;
    return portas;
}

}  // namespace serial_plugin_detail

// An empty function falls back to the system's ports.
SerialPluginImpl::SerialPluginImpl(Listar listar)
    : listar_(listar ? std::move(listar) : Listar(serial_plugin_detail::portasDoSistema)) {}

// Asked anew on each call, so a port plugged in later appears.
QStringList SerialPluginImpl::listarPortasDisponiveis() { return listar_(); }

std::unique_ptr<IDispositivoSerial> SerialPluginImpl::obterDispositivoPelaPlataforma(const QString& porta) {
    return std::make_unique<serial_plugin_detail::DispositivoSerial>(porta);
}

SerialPlugin& SerialPlugin::instance() {
    // Built on the first call and shared from then on.
    static SerialPluginImpl plugin;
    return plugin;
}
