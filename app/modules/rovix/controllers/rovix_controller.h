#pragma once

#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/modules/rovix/services/i_app_entregador_api_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// "Rovix": the driver-app settings being edited, saved back as the one row. Switching the app
// off asks the app first whether the company still has orders open there; saving with the app
// on checks what the customer's live-location link needs. With the app off the values are
// saved as they stand.
class RovixController : public IFormController {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IRovixService> rovix;
        std::shared_ptr<IAppEntregadorApiService> entregadorApi;
        // The company's CPF/CNPJ (empty without company data).
        std::function<QString()> cpfCnpjEmpresa;
        // Whether the online catalogue is enabled (false without its settings).
        std::function<bool()> catalogoOnlineHabilitado;
        // Whether the centralised base is active, and the company's devices.
        std::function<bool()> baseCentralizadaAtiva;
        std::function<QList<DispositivoClienteDto>()> dispositivos;
        // Every live driver.
        std::function<QList<EntregadorConfigDto>()> entregadores;
    };

    static inline const QString kChaveInvalida =
        QStringLiteral("Chave inválida. Verifique sua chave de API e tente novamente.");
    static inline const QString kErroValidarChave =
        QStringLiteral("Erro ao validar a chave. Verifique sua conexão e tente novamente.");

    explicit RovixController(Servicos servicos);

    const RovixDto& rovix() const { return rovix_; }
    bool rovixHabilitado() const { return rovix_.rovixHabilitado; }
    bool enviarLinkHabilitado() const { return rovix_.enviarLinkHabilitado; }
    bool catalogoOnlineHabilitado() const { return catalogoOnlineHabilitado_; }
    bool baseCentralizadaAtiva() const { return baseCentralizadaAtiva_; }
    const QList<DispositivoClienteDto>& dispositivos() const { return dispositivos_; }
    const QList<EntregadorConfigDto>& entregadoresVinculados() const { return entregadoresVinculados_; }
    const std::optional<QString>& erroChaveApi() const { return erroChaveApi_; }
    bool chaveGoogleMapsValida() const { return chaveGoogleMapsValida_; }

    // Blocking (the key is asked of the geocoder): sets the check's result and the message
    // under the key field; never fails.
    void validarChaveGoogleMaps(const QString& chave);
    // Blocking: switching off is refused while the company has orders open in the app.
    void setRovixHabilitado(bool habilitado);
    void setEnviarLinkHabilitado(bool habilitado);
    void setApiKeyGoogleMaps(const QString& chave);
    void setIdDispositivoPolling(const QString& idDispositivo);
    void carregarEntregadoresVinculados();

    void load() override;
    void save() override;
    // Deleting is no part of this screen.
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    void afterSave() override;

signals:
    void changed();

private:
    // Writes the controller's state on its own thread, whoever calls.
    void naThreadDaTela(const std::function<void()>& work);

    Servicos s_;
    RovixDto rovix_;
    bool catalogoOnlineHabilitado_ = false;
    bool baseCentralizadaAtiva_ = false;
    QList<DispositivoClienteDto> dispositivos_;
    QList<EntregadorConfigDto> entregadoresVinculados_;
    std::optional<QString> erroChaveApi_;
    bool chaveGoogleMapsValida_ = false;
};
