#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/dispositivo_cliente/stores/dispositivo_cliente_store.h"

class AppController;
class BaseCentralizadaService;
class BaseCentralizadaStore;
class ConfiguracaoCatalogoService;
class DispositivoClienteService;
class LoadingDialogController;

// The "Sincronização" screen's state and its activation and deactivation of the centralised
// base. The centralised-base state itself is the application's (`baseCentralizada`); this
// controller reads and replaces it, never keeps a copy. Every operation but the accessors
// blocks on the database or the server: run it off the interface thread (it hands its changes
// of state to the interface thread itself).
class SincronizacaoBaseCentralizadaController : public QObject {
    Q_OBJECT
public:
    SincronizacaoBaseCentralizadaController(std::shared_ptr<BaseCentralizadaService> service,
                                            std::shared_ptr<DispositivoClienteService> dispositivos, AppController& app,
                                            std::shared_ptr<ConfiguracaoCatalogoService> catalogo);

    bool isLoading() const { return isLoading_; }
    bool processandoAtivacaoOuDesativacao() const { return processando_; }
    DispositivoClienteStore& dispositivoCliente() { return *dispositivo_; }
    void setDispositivoCliente(const DispositivoClienteStore& store);
    const std::optional<DadosEmpresaDto>& dadosEmpresa() const { return dadosEmpresa_; }
    bool empresaCadastrada = false;
    bool cargaInicialRealizada = false;
    const QString& serial() const { return serial_; }
    BaseCentralizadaStore& baseCentralizada() const;
    int qtdDadosEnviar() const;
    // What the status card shows: while this screen's activation runs the initial load (the
    // row marks it from the load's start until sync is on), the data moving down or up;
    // otherwise the centralised base's own status. The cycle that shows movement is stopped
    // for a load, so the store alone would tell "Desabilitada" or an old "Habilitada" then.
    EnumStatusCloud statusExibido() const;
    // Whether operators are registered and nobody is logged in on this device.
    bool exigeLogin() const;

    // Reads the company data, this device's row and the machine's information; shows as
    // loading from the call (made on the interface thread, before the worker starts, so the
    // screen never shows stale data) until it ends.
    void load();
    void setLoading(bool value);
    void save();
    void invalidarCachesEmpresa();
    // "Já existe uma empresa ativa neste servidor da rede local." when the local server
    // already carries another company.
    void verificaCadastroCloud();
    void ativarBaseCentralizada(LoadingDialogController& progress);
    // `perguntar` asks the operator (on the interface thread) whether this device may stop
    // receiving the online catalogue's orders; anything but true keeps sync on.
    void resetarBaseCentralizada(const std::function<std::optional<bool>()>& perguntar);
    void abortarSincronizacao();

signals:
    void changed();

private:
    void naInterface(const std::function<void()>& work);
    void setProcessando(bool value);
    void registrarLog();

    std::shared_ptr<BaseCentralizadaService> service_;
    std::shared_ptr<DispositivoClienteService> dispositivos_;
    AppController& app_;
    std::shared_ptr<ConfiguracaoCatalogoService> catalogo_;
    bool isLoading_ = false;
    bool processando_ = false;
    std::unique_ptr<DispositivoClienteStore> dispositivo_;
    std::optional<DadosEmpresaDto> dadosEmpresa_;
    nlohmann::ordered_json deviceInfo_ = nlohmann::ordered_json::object();
    QString serial_;
};
