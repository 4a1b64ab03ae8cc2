#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/dorvak/submodules/config_dorvak/stores/config_dorvak_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class ConfigDorvakService;
class DispositivoClienteService;
class DorvakService;
class SincronizacaoDorvakPolling;

// "Fenmar": the link with the tax-data service switched on or off, the device that keeps the
// products in step with it, and what a save must do to match: the whole catalogue sent after
// the first link, the link ended when the token goes, this device's poller started or stopped.
// `load` and `salvar` run off the user-interface thread; the edits run on it.
class DorvakController : public IFormController {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<DorvakService> dorvak;
        std::shared_ptr<ConfigDorvakService> config;
        std::shared_ptr<DispositivoClienteService> dispositivos;
        std::shared_ptr<SincronizacaoDorvakPolling> polling;
        std::function<QString()> idDispositivo;
        std::function<bool()> baseCentralizadaAtivada;
    };

    explicit DorvakController(Dependencias d);

    // The stored settings and, with the centralised base, the company's devices.
    void load() override;
    void save() override { salvar([](const QString&) {}); }
    // The save's steps in order, each told through `mensagem`; a failed step stops the rest
    // (a finished initial load stays done) and nothing is stored.
    bool salvar(const std::function<void(const QString&)>& mensagem);
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    void afterSave() override;

    const ConfigDorvakStore& config() const { return *config_; }
    const ConfigDorvakStore& configSalva() const { return *configSalva_; }
    const QList<DispositivoClienteDto>& dispositivos() const { return dispositivos_; }
    QString idDispositivo() const;

    // The token to switch on with without asking the service again: the saved one.
    std::optional<QString> tokenSalvo() const;
    // Switched on with `token` (nothing for an empty one); this device polls when there is no
    // other to choose, or none was chosen.
    void habilitar(const std::optional<QString>& token);
    void desabilitar();
    void escolherDispositivo(const QString& idDispositivo);

    bool cargaInicialRequired() const;
    bool desvinculacaoRequired() const;
    bool startPolling() const;
    bool stopPolling() const;

signals:
    void changed();

private:
    void alterar();

    Dependencias d_;
    std::shared_ptr<ConfigDorvakStore> config_;
    std::shared_ptr<ConfigDorvakStore> configSalva_;
    QList<DispositivoClienteDto> dispositivos_;
};
