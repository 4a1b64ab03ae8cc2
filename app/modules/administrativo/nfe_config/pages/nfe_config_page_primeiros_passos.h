#pragma once

#include <QCoroTask>

#include "app/modules/administrativo/nfe_config/pages/nfe_config_form_page.h"

class QToolButton;

// "Configuração da nota fiscal", the onboarding step after the e-mail check: the same
// settings form, "Continuar" saves and goes on to the company data, "PULAR" goes on without
// saving (asking first when a field was changed). Emission starts on only when a certificate
// is stored.
class NfeConfigPagePrimeirosPassos : public NfeConfigFormPage {
    Q_OBJECT
public:
    explicit NfeConfigPagePrimeirosPassos(std::shared_ptr<NfeConfigController> controller, QWidget* parent = nullptr);

    QCoro::Task<> pular();

private:
    // The skip button goes among the form's actions before the form is built.
    NfeConfigPagePrimeirosPassos(std::shared_ptr<NfeConfigController> controller, QToolButton* pularButton,
                                 QWidget* parent);
};
