#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"

class IBaseCentralizadaService;

// The server environment being edited: a working copy of the application's centralised-base
// state (`store`), handed to the service only when saved, and the connection test of the
// local server's address.
class AmbienteServidorCloudController : public QObject {
    Q_OBJECT
public:
    // `aplicacao` is the application's own state: the environment in force.
    AmbienteServidorCloudController(std::shared_ptr<IBaseCentralizadaService> service, BaseCentralizadaStore& aplicacao);

    // The working copy takes `store`'s values and status; nothing is written to `store`. It stays
    // the same object, so a screen built on it follows the load.
    void load(const BaseCentralizadaStore& store);
    BaseCentralizadaStore& store() const { return *store_; }
    BaseCentralizadaStore& aplicacao() const { return aplicacao_; }

    // The operator changed something on the screen (never reset while it is open).
    bool alterado = false;

    bool testandoIp() const { return testandoIp_; }
    void setTestandoIp(bool value);
    // The last test succeeded less than five seconds ago.
    bool ipTestado() const { return ipTestado_; }
    void setIpTestado(bool value);

    // Tests the address off the interface thread; a success shows for five seconds (on the
    // application's clock). The failure is passed on.
    QCoro::Task<> testarConexaoIpServidorLocal(const QString& ip);

    // Blocking (run it under the progress dialog): tests a local server's address, asks in
    // `context` before a change of environment, then hands the choice to the service. An
    // answer of "CANCELAR" ends it without a change and without a failure.
    void save(QWidget* context);

signals:
    void testeChanged();

private:
    std::shared_ptr<IBaseCentralizadaService> service_;
    BaseCentralizadaStore& aplicacao_;
    const std::unique_ptr<BaseCentralizadaStore> store_;
    bool testandoIp_ = false;
    bool ipTestado_ = false;
};
