#pragma once

#include <QByteArray>
#include <QString>
#include <mutex>
#include <thread>

// A pseudo-terminal pair standing in for a printer's device file: the slave's path is what a
// printer's settings name, and everything written to it is gathered from the master. The pair
// keeps a slave open itself, so the writer's closes do not hang the line up.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const QString& slavePath() const { return slavePath_; }
    // Waits (up to `timeoutMs`) until `count` bytes arrived and answers all that arrived.
    QByteArray recebido(qsizetype count, int timeoutMs = 10000) const;

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    mutable std::mutex mutex_;
    QByteArray recebido_;
    bool parar_ = false;
    std::thread leitor_;
};
