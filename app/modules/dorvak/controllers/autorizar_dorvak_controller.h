#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/shared/api/dorvak/integracao_contracts.h"
#include "app/shared/time/app_timer.h"

class DorvakService;

// The link's authorisation: prepares the signed pair that opens the service's link page, then
// asks the service every 5 seconds, one question at a time, whether the operator authorised
// it there. A 404 means not yet; a token ends it; any other failure stops asking and goes to
// `onException`. After `dispose` nothing more is asked and a late answer is dropped.
class AutorizarDorvakController : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 5000;

    explicit AutorizarDorvakController(std::shared_ptr<DorvakService> dorvak, QObject* parent = nullptr);
    ~AutorizarDorvakController() override;

    QCoro::Task<> load();
    bool loading() const { return loading_; }
    bool consultando() const { return consultando_; }
    bool aguardando() const { return timer_.isActive(); }
    // The link page with the pair; "Falha ao gerar URL de integração com o Fenmar." without one.
    QString externalUrl() const;
    void dispose();

    std::function<void(std::exception_ptr)> onException;

signals:
    void changed();
    void autorizado(const QString& token);

private:
    void startPolling();
    void stopPolling();
    void consultar();
    void falhar(std::exception_ptr falha);

    std::shared_ptr<DorvakService> dorvak_;
    std::optional<SsoIntegracaoContract> ssoIntegracao_;
    AppTimer timer_;
    bool loading_ = true;
    bool consultando_ = false;
    bool disposed_ = false;
};
