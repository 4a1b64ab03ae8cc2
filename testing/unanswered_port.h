#pragma once

#include <QString>
#include <QtGlobal>

// A loopback port that is listened on and never served, its queue of pending connections
// full: the kernel drops every further handshake, so a connect to it hangs until the
// connecting side gives up, as it does towards a machine of the shop's network that is off.
class UnansweredPort {
public:
    UnansweredPort();
    ~UnansweredPort();
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;

    quint16 porta() const { return porta_; }
    // "127.0.0.1:<port>".
    QString endereco() const;

private:
    int servidor_ = -1;
    int ocupante_ = -1;  // the connection that fills the queue
    quint16 porta_ = 0;
};
