#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

class ConfiguracaoCatalogoStore;
class QWidget;

// Why customer login stays on: the coupons that limit their uses per customer, with the way to
// the coupon list ("CONFIGURAÇÃO DE CUPONS"), given the settings being edited.
class DesabilitarLimiteClienteCupomDialog {
public:
    static QCoro::Task<> show(std::shared_ptr<ConfiguracaoCatalogoStore> config, QWidget* context, QString mensagem);
};
