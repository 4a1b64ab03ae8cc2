/*
 * Opens a pseudo-terminal in raw mode and gathers on a background thread whatever reaches its
 * master side. The thread appends to a buffer that recebido polls from the test's thread, with one
 * mutex guarding both the buffer and the stop flag.
 */
#include "testing/pty_pair.h"

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) throw std::runtime_error("no pty");
    slavePath_ = QString::fromLocal8Bit(::ptsname(master_));
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw mode keeps the line discipline from altering bytes, such as turning a newline into CR
    // LF, or echoing them.
    termios modo{};
    ::tcgetattr(slave_, &modo);
    ::cfmakeraw(&modo);
    ::tcsetattr(slave_, TCSANOW, &modo);
    // Started last, once the descriptors it uses are ready.
    leitor_ = std::thread([this] {
        char buffer[4096];
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (parar_) return;
            }
            pollfd pfd{master_, POLLIN, 0};
            // The 20 ms limit brings the loop back to check `parar_` even when nothing arrives.
            if (::poll(&pfd, 1, 20) <= 0) continue;
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) continue;
            std::lock_guard lock(mutex_);
            recebido_.append(buffer, n);
        }
    });
}

PtyPair::~PtyPair() {
    {
        std::lock_guard lock(mutex_);
        parar_ = true;
    }
    // The reader must end before the descriptors it polls are closed.
    leitor_.join();
    ::close(slave_);
    ::close(master_);
}

QByteArray PtyPair::recebido(qsizetype count, int timeoutMs) const {
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            // On timeout this returns the bytes so far, possibly fewer than `count`.
            if (recebido_.size() >= count || std::chrono::steady_clock::now() > fim) return recebido_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
