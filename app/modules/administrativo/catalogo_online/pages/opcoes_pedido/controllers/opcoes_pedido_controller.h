#pragma once

#include <QList>
#include <memory>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"
#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class DispositivoClienteService;

// What both order-options pages share: a working copy of the catalogue settings, the
// company's devices that may receive the orders (only while the centralised base is active:
// without it there is nothing to choose), and the save that answers the store rebuilt from
// what was stored. The blocking steps run off the interface thread; the copy is replaced on the
// controller's own thread, which `configChanged` tells.
class OpcoesPedidoController : public IFormController {
    Q_OBJECT
public:
    OpcoesPedidoController(std::shared_ptr<ConfiguracaoCatalogoService> configuracoes,
                           std::shared_ptr<DispositivoClienteService> dispositivos);

    // None until the load ended.
    ConfiguracaoCatalogoStore* config() const { return config_.get(); }
    const std::shared_ptr<ConfiguracaoCatalogoStore>& configStore() const { return config_; }
    const QList<DispositivoClienteDto>& dispositivos() const { return dispositivos_; }

    // The first accepted change of the visit; it stays.
    bool changed() const { return formChanged(); }
    void setChanged() { setFormChanged(true); }

    // Blocking: the copy's record stored, then the copy rebuilt from what was stored.
    void save() override;
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    // Closes the page answering the saved store, which the caller adopts.
    void afterSave() override;

signals:
    void configChanged();

protected:
    // Blocking: `config` becomes the copy (on the controller's thread), with the devices read.
    void carregar(const std::function<std::shared_ptr<ConfiguracaoCatalogoStore>()>& copia);
    ConfiguracaoCatalogoService& configuracoes() const { return *configuracoes_; }

private:
    std::shared_ptr<ConfiguracaoCatalogoService> configuracoes_;
    std::shared_ptr<DispositivoClienteService> dispositivosService_;
    std::shared_ptr<ConfiguracaoCatalogoStore> config_;
    QList<DispositivoClienteDto> dispositivos_;
};
