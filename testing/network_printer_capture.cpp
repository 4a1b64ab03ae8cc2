/*
 * Plays a printer on a loopback TCP port, with one background thread that serves connections one
 * at a time. The constructor sets up the port for the chosen mode and starts that thread only in
 * the modes that accept connections. The thread reads each connection to its end, stores the bytes
 * as a job under the mutex, wakes waiters and then runs the callback. The destructor raises a stop
 * flag that the thread's short polls notice.
 */
#include "testing/network_printer_capture.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace network_printer_capture_impl {

sockaddr_in loopback(quint16 porta) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(porta);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

}  // namespace network_printer_capture_impl

NetworkPrinterCapture::NetworkPrinterCapture(Modo modo) : modo_(modo) {
    using namespace network_printer_capture_impl;
    if (modo_ == Modo::semResposta) {
        semResposta_ = std::make_unique<UnansweredPort>();
        porta_ = semResposta_->porta();
        return;
    }
    servidor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = loopback(0);
    if (servidor_ < 0 || ::bind(servidor_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("the capture cannot bind a loopback port");
    socklen_t len = sizeof addr;
    ::getsockname(servidor_, reinterpret_cast<sockaddr*>(&addr), &len);
    porta_ = ntohs(addr.sin_port);
    if (modo_ == Modo::recusar) {
        // The port stays bound to nobody listening: the kernel refuses every connect.
        return;
    }
    // Set before listening, because accepted sockets inherit the listener's receive buffer size.
    if (modo_ == Modo::lento) {
        int pequeno = 2048;
        ::setsockopt(servidor_, SOL_SOCKET, SO_RCVBUF, &pequeno, sizeof pequeno);
    }
    ::listen(servidor_, 16);
    thread_ = std::thread([this] { servir(); });
}

NetworkPrinterCapture::~NetworkPrinterCapture() {
    parar_ = true;
    // Joined before the listening socket is closed, since the thread still polls it.
    if (thread_.joinable()) thread_.join();
    if (servidor_ >= 0) ::close(servidor_);
}

QString NetworkPrinterCapture::endereco() const { return QStringLiteral("127.0.0.1:%1").arg(porta_); }

QList<QByteArray> NetworkPrinterCapture::jobs() const {
    std::lock_guard lock(mutex_);
    return jobs_;
}

bool NetworkPrinterCapture::esperarJobs(int count, int timeoutMs) const {
    std::unique_lock lock(mutex_);
    // Counts all jobs since construction, so jobs that arrived before the call satisfy it at once.
    return mudou_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return jobs_.size() >= count; });
}

void NetworkPrinterCapture::aoReceber(std::function<void(const QByteArray&)> callback) {
    std::lock_guard lock(mutex_);
    callback_ = std::move(callback);
}

void NetworkPrinterCapture::servir() {
    while (!parar_) {
        pollfd pfd{servidor_, POLLIN, 0};
        if (::poll(&pfd, 1, 50) <= 0) continue;
        const int cliente = ::accept4(servidor_, nullptr, nullptr, SOCK_CLOEXEC);
        if (cliente < 0) continue;
        receber(cliente);
        ::close(cliente);
    }
}

void NetworkPrinterCapture::receber(int cliente) {
    QByteArray job;
    char buffer[65536];
    for (;;) {
        pollfd pfd{cliente, POLLIN, 0};
        if (::poll(&pfd, 1, 50) <= 0) {
            // A job still open at the stop is discarded, not stored.
            if (parar_) return;
            continue;
        }
        // In `lento`, a 10240-byte job needs at least 40 reads, so at least 40 ms of pauses.
        const std::size_t pedaco = modo_ == Modo::lento ? 256 : sizeof buffer;
        const ssize_t n = ::read(cliente, buffer, pedaco);
        if (n <= 0) break;
        job.append(buffer, n);
        // A job that ends below 16 bytes is still stored in this mode; a longer one returns before
        // it reaches `jobs_`.
        if (modo_ == Modo::resetar && job.size() >= 16) {
            // Closing with unread data and a zero linger sends a reset, as a printer that
            // loses power mid-job.
            linger zero{1, 0};
            ::setsockopt(cliente, SOL_SOCKET, SO_LINGER, &zero, sizeof zero);
            return;
        }
        if (modo_ == Modo::lento) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Copied under the lock but called outside it, so the callback can call `jobs()` without
    // deadlocking. A waiter may wake before the callback has finished.
    std::function<void(const QByteArray&)> callback;
    {
        std::lock_guard lock(mutex_);
        jobs_.append(job);
        callback = callback_;
    }
    mudou_.notify_all();
    if (callback) callback(job);
}
