#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"

class CamposConfiguracaoNfe;
class ScaffoldForm;

// "Configuração da nota fiscal", the onboarding step after the e-mail check: the same
// settings form, "Continuar" saves and goes on to the company data, "PULAR" goes on without
// saving (asking first when a field was changed). Emission starts on only when a certificate
// is stored.
class NfeConfigPagePrimeirosPassos : public QWidget {
    Q_OBJECT
public:
    explicit NfeConfigPagePrimeirosPassos(std::shared_ptr<NfeConfigController> controller, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }
    CamposConfiguracaoNfe* campos() const { return campos_; }
    QCoro::Task<> pular();

private:
    std::shared_ptr<NfeConfigController> controller_;
    ScaffoldForm* scaffold_;
    CamposConfiguracaoNfe* campos_ = nullptr;
};
