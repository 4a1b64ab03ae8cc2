#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/shared/api/dorvak/dashboard_resource.h"

class AppTimer;
class DorvakService;

// The tax-data service's card: what the service says of the store's products, read every 60 s
// and, after failures in a row, every 180, 300 and then 600 s until one succeeds. Each read
// belongs to the timer it was started for: an answer that comes after the polling stopped or
// started again changes nothing, so a late answer never brings back a card switched off.
class DorvakCardController : public QObject {
    Q_OBJECT
public:
    explicit DorvakCardController(std::shared_ptr<DorvakService> service, QObject* parent = nullptr);
    ~DorvakCardController() override;

    // True while a read runs, and before the first one.
    bool loading() const { return loading_; }
    // The last answer; none after a failure or once stopped.
    const std::optional<DashboardDorvakResponseContract>& resultado() const { return resultado_; }
    // The last failure's text; empty after a success or once stopped.
    const QString& erro() const { return erro_; }
    // The polling runs.
    bool ativo() const;

    // Starts the polling again and reads at once, unless a read is already running under it.
    QCoro::Task<> load();
    // Stops the polling and forgets what was shown.
    void parar();
    // Stops the polling, keeping what was shown: the card is leaving the screen.
    void dispose();

    // The wait before the next read after `falhasConsecutivas` failures in a row.
    static int periodoMs(int falhasConsecutivas);
    // How long until the next read (tests); -1 while none is due.
    int proximaLeituraEmMs() const;

signals:
    void changed();

private:
    void iniciarPolling();
    QCoro::Task<> atualizar(quint64 geracao);

    std::shared_ptr<DorvakService> service_;
    bool loading_ = true;
    std::optional<DashboardDorvakResponseContract> resultado_;
    QString erro_;
    std::unique_ptr<AppTimer> timer_;
    // Which timer is the live one: each start of the polling makes a new one.
    quint64 geracao_ = 0;
    int falhasConsecutivas_ = 0;
};
