#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "testing/unanswered_port.h"

// A network receipt printer on loopback (a kitchen print point or the main printer): it
// accepts connections on its own port and keeps each connection's bytes as one job. Its
// modes play the printers a shop meets:
//   aceitar    takes every job whole;
//   recusar    nothing listens on the port: connecting is refused;
//   semResposta the port's queue is full and never served: a connect never completes;
//   resetar    reads a few bytes of a job and resets the connection;
//   lento      reads in small pieces with pauses, so the sender's buffers fill.
class NetworkPrinterCapture {
public:
    enum class Modo { aceitar, recusar, semResposta, resetar, lento };

    explicit NetworkPrinterCapture(Modo modo = Modo::aceitar);
    ~NetworkPrinterCapture();
    NetworkPrinterCapture(const NetworkPrinterCapture&) = delete;
    NetworkPrinterCapture& operator=(const NetworkPrinterCapture&) = delete;

    quint16 porta() const { return porta_; }
    // "127.0.0.1:<port>", as a printer's settings hold it.
    QString endereco() const;

    // The finished jobs (connections closed by the sender), in order of arrival.
    QList<QByteArray> jobs() const;
    // Waits (up to `timeoutMs`) for `count` finished jobs; false when they did not come.
    bool esperarJobs(int count, int timeoutMs = 10000) const;

    // Called with each finished job, on the capture's thread (the try script saves pictures).
    void aoReceber(std::function<void(const QByteArray&)> callback);

private:
    void servir();
    void receber(int cliente);

    Modo modo_;
    int servidor_ = -1;
    std::unique_ptr<UnansweredPort> semResposta_;
    quint16 porta_ = 0;
    std::atomic<bool> parar_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable mudou_;
    QList<QByteArray> jobs_;
    std::function<void(const QByteArray&)> callback_;
    std::thread thread_;
};
