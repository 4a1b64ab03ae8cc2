#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include "app/shared/time/app_timer.h"

// What every summary card of the home screen shares: its figures' loading flag and the text of
// the last failure, the one way the home screen loads it, and the refresh a sale from the
// cloud asks for. Each card's controller reads its own figures in execute().
class DashboardCardItemController : public QObject {
    Q_OBJECT
public:
    // A refresh from the cloud starts once no sale came for this long, and at the latest this
    // long after the first one waiting.
    static constexpr int kSossegoMs = 300;
    static constexpr int kEsperaMaximaMs = 2000;

    explicit DashboardCardItemController(QObject* parent = nullptr);

    bool loading() const { return loading_; }
    // Empty when the last load did not fail.
    const QString& error() const { return error_; }

    // Clears the error, reads the figures with the spinner on and keeps a failure's text for
    // the card. Never throws.
    QCoro::Task<> load();

    // Reads the figures again in place, without the spinner or the error. The sync applies a
    // burst of sales from the cloud over a second or more: reading again while they come would
    // read back to back all along (and hold the database the counter commits to), so the read
    // waits for them to stop (kSossegoMs without one), or kEsperaMaximaMs at most, and reads
    // once; a sale that comes while it reads waits the same way after it. A failure is logged
    // and the figures stay as they were.
    void atualizar();
    // A refresh is waiting or running (tests).
    bool atualizando() const { return atualizando_; }

signals:
    void changed();

protected:
    virtual QCoro::Task<> execute() = 0;

private:
    void lerAtualizacao();
    QCoro::Task<> atualizarUmaVez();

    bool loading_ = false;
    QString error_;
    bool atualizando_ = false;
    bool lendo_ = false;
    bool outraPedida_ = false;
    AppTimer sossego_;
    AppTimer esperaMaxima_;
};
