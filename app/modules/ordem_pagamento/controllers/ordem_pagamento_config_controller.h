#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <memory>

#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_service.h"
#include "app/modules/ordem_pagamento/stores/ordem_pagamento_config_pos_store.h"
#include "app/modules/ordem_pagamento/stores/ordem_pagamento_config_store.h"

class QWidget;

// The payment-order settings screen's state: the settings row and the POS terminals linked
// for payment orders, in the order they were stored and the new ones last. Linking and
// unlinking take effect at once; nothing is left to save. A failing step leaves the list as
// it was.
class OrdemPagamentoConfigController : public QObject {
    Q_OBJECT
public:
    OrdemPagamentoConfigController(std::shared_ptr<OrdemPagamentoConfigService> configService,
                                   std::shared_ptr<OrdemPagamentoConfigPosService> posService);

    // The settings row; a fresh store until one is stored.
    const std::shared_ptr<OrdemPagamentoConfigStore>& store() const { return store_; }
    const QList<std::shared_ptr<OrdemPagamentoConfigPosStore>>& possVinculados() const { return possVinculados_; }
    bool isLoading() const { return isLoading_; }
    // Raised while `load` runs; the page shows its loading indicator meanwhile.
    void setIsLoading(bool isLoading);

    // Reads the settings row and the linked POS terminals; a failure is raised with what was
    // shown unchanged.
    void load();
    // Links the POS of `codigo` at the service under "Conectando POS...", then asks its name
    // and lists it. A POS whose naming is refused stays stored under the service's name and
    // shows at the next load.
    QCoro::Task<> vincularPOS(QWidget* context, QString codigo);
    // Unlinks the POS at the service and here under "Removendo POS...", then drops it.
    QCoro::Task<> desvincularPOS(QWidget* context, std::shared_ptr<OrdemPagamentoConfigPosStore> pos);

signals:
    void changed();

private:
    std::shared_ptr<OrdemPagamentoConfigService> configService_;
    std::shared_ptr<OrdemPagamentoConfigPosService> posService_;
    std::shared_ptr<OrdemPagamentoConfigStore> store_ = OrdemPagamentoConfigStoreFactory::novo();
    QList<std::shared_ptr<OrdemPagamentoConfigPosStore>> possVinculados_;
    bool isLoading_ = false;
};
