#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/modules/administrativo/pix_config/stores/pix_config_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"
#include "app/shared/router/route_result.h"

// The static PIX settings screen's controller. The digital-account settings are only read
// here: the static code cannot be switched on for a channel the account's PIX already takes,
// and the operator is led to the page where that is switched off.
class PixConfigController : public IFormController {
    Q_OBJECT
public:
    PixConfigController(std::shared_ptr<IPixConfigService> service, std::shared_ptr<IContaDigitalConfigService> contaDigital);

    PixConfigStore& pixConfigStore() const { return *pixConfigStore_; }
    const std::shared_ptr<PixConfigStore>& pixConfigStorePtr() const { return pixConfigStore_; }
    const ContaDigitalConfigStore& contaDigitalConfigStore() const { return *contaDigitalConfigStore_; }

    EnumTipoChave tipoChave() const { return pixConfigStore_->tipoChave().value_or(EnumTipoChave::cpfOuCnpj); }
    // The static code is on for some channel: its fields are editable and required.
    bool enabled() const { return pixConfigStore_->caixaHabilitado() || pixConfigStore_->catalogoHabilitado(); }
    // The digital account's PIX takes the counter.
    bool pixPdvCaixaHabilitado() const { return contaDigitalConfigStore_->pixCaixaHabilitado(); }

    // A new key type empties the key.
    void setTipoChave(EnumTipoChave tipo);
    void setCaixaHabilitado(bool habilitado);
    void setCatalogoHabilitado(bool habilitado);

    // The PIX-at-the-counter settings; a store they return replaces the digital account's.
    QCoro::Task<> goToConfigPixPdv();
    // The digital-account settings with copies of both stores; a store they return replaces
    // the digital account's.
    QCoro::Task<> goToConfigContaDigital();

    // The page the PIX QR dialog shows.
    int pageActive() const { return pageActive_; }
    void setPageViewItemActive(int indice);

    void load() override;
    void save() override;
    // The settings are never deleted.
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    // Closes the page with the saved store.
    void afterSave() override;

signals:
    // Anything the screen shows changed.
    void changed();
    void pageActiveChanged(int indice);

private:
    void substituirContaDigital(const RouteAnswer& resposta);

    std::shared_ptr<IPixConfigService> service_;
    std::shared_ptr<IContaDigitalConfigService> contaDigital_;
    int pageActive_ = 0;
    std::shared_ptr<PixConfigStore> pixConfigStore_ = std::make_shared<PixConfigStore>();
    std::shared_ptr<ContaDigitalConfigStore> contaDigitalConfigStore_ = ContaDigitalConfigStoreFactory::novo();
};
