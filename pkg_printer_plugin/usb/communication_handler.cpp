#include "pkg_printer_plugin/usb/communication_handler.h"

#include "pkg_printer_plugin/usb/usb_log.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

bool CommunicationHandler::openConnection(const QString& port) {
    closeConnection();
    naoEhDispositivo_ = false;
    const QByteArray path = QFile::encodeName(port);
    int fd = -1;
    // Opened without waiting, so a FIFO without a reader cannot hold the print; the checks
    // below run on what was opened, never on a path that may change in between.
    do {
        fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        naoEhDispositivo_ = errno == ENOENT || errno == ENOTDIR || errno == EISDIR || errno == ENXIO;
        qCDebug(usbPrinterLog) << "open" << port << "failed, errno" << errno;
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode)) {
        naoEhDispositivo_ = true;
        qCDebug(usbPrinterLog) << "refused" << port << ": not a character device";
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        qCDebug(usbPrinterLog) << "lock" << port << "failed, errno" << errno;
        ::close(fd);
        return false;
    }
    handle_ = fd;
    qCDebug(usbPrinterLog) << "opened" << port << "as descriptor" << handle_;
    deviceControl();
    return true;
}

void CommunicationHandler::closeConnection() {
    if (handle_ < 0) return;
    ::close(handle_);
    handle_ = -1;
}

bool CommunicationHandler::checkConnection(const QString& port) {
    const bool aberta = openConnection(port);
    closeConnection();
    return aberta;
}

void CommunicationHandler::deviceControl() {
    if (!::isatty(handle_)) return;
    termios modo{};
    if (::tcgetattr(handle_, &modo) == 0) {
        ::cfmakeraw(&modo);
        ::tcsetattr(handle_, TCSANOW, &modo);
    }
    int dtr = TIOCM_DTR;
    // A pseudo-terminal has no modem lines; that is no reason to refuse the printer.
    ::ioctl(handle_, TIOCMBIS, &dtr);
}

bool CommunicationHandler::writeAll(const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(handle_, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool CommunicationHandler::fasterSendData(const QByteArray& bytes) {
    return isOpen() && writeAll(bytes.constData(), bytes.size());
}

bool CommunicationHandler::sendData(const QByteArray& bytes) {
    if (!isOpen()) return false;
    for (const char byte : bytes) {
        if (!writeAll(&byte, 1)) return false;
    }
    return true;
}
