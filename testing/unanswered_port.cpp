/*
 * Builds the silent port out of two sockets of this process: one listens, the other connects to it
 * and stays open to hold the only place in the queue. Both descriptors belong to the object and
 * close with it, which frees the port.
 */
#include "testing/unanswered_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(quint16 porta) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(porta);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

}  // namespace

UnansweredPort::UnansweredPort() {
    servidor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = loopback(0);
    if (servidor_ < 0 || ::bind(servidor_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("the unanswered port cannot bind a loopback port");
    // Port 0 let the kernel choose a free port, so the number has to be read back before anyone
    // can connect to it.
    socklen_t len = sizeof addr;
    ::getsockname(servidor_, reinterpret_cast<sockaddr*>(&addr), &len);
    porta_ = ntohs(addr.sin_port);
    // A backlog of zero holds one pending connection; with it taken and never accepted, the
    // kernel drops every further handshake.
    ::listen(servidor_, 0);
    ocupante_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in alvo = loopback(porta_);
    // This succeeds though nothing calls accept(): the kernel completes the handshake for a
    // listening socket.
    if (ocupante_ < 0 || ::connect(ocupante_, reinterpret_cast<sockaddr*>(&alvo), sizeof alvo) != 0)
        throw std::runtime_error("the unanswered port cannot fill its queue");
}

UnansweredPort::~UnansweredPort() {
    if (ocupante_ >= 0) ::close(ocupante_);
    if (servidor_ >= 0) ::close(servidor_);
}

QString UnansweredPort::endereco() const { return QStringLiteral("127.0.0.1:%1").arg(porta_); }
