#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <memory>

#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"

class QWidget;

// The payment-order settings screen's state: the POS terminals linked for payment orders, in
// the order they were stored and the new ones last. Linking and unlinking take effect at once;
// nothing is left to save. A failing step leaves the list as it was.
class OrdemPagamentoConfigController : public QObject {
    Q_OBJECT
public:
    explicit OrdemPagamentoConfigController(std::shared_ptr<OrdemPagamentoConfigPosService> service);

    const QList<OrdemPagamentoConfigPosDto>& possVinculados() const { return possVinculados_; }
    bool isLoading() const { return isLoading_; }
    // Raised while `load` runs; the page shows its loading indicator meanwhile.
    void setIsLoading(bool isLoading);

    // Reads the linked POS terminals; a failure is raised with the list unchanged.
    void load();
    // Links the POS of `codigo` at the service under "Conectando POS...", then asks its name
    // and lists it. A POS whose naming is refused stays stored under the service's name and
    // shows at the next load.
    QCoro::Task<> vincularPOS(QWidget* context, QString codigo);
    // Unlinks the POS at the service and here under "Removendo POS...", then drops it.
    QCoro::Task<> desvincularPOS(QWidget* context, OrdemPagamentoConfigPosDto pos);

signals:
    void changed();

private:
    std::shared_ptr<OrdemPagamentoConfigPosService> service_;
    QList<OrdemPagamentoConfigPosDto> possVinculados_;
    bool isLoading_ = false;
};
