#pragma once

#include <QCoroTask>

#include "app/shared/components/dialogs/dialog_route.h"

class AmbienteServidorCloudController;
class FormWidget;

// The full-window question for the address of the company's local-network server, asked
// when a new device joins a company served there. Skipping it needs a confirmation.
class InformarIpServidorWidget : public DialogRoute {
    Q_OBJECT
public:
    InformarIpServidorWidget(QWidget* context, AmbienteServidorCloudController& controller);

    // True once the address was stored; false when skipped.
    static QCoro::Task<bool> show(QWidget* context, AmbienteServidorCloudController& controller);

private:
    QCoro::Task<> continuar();
    QCoro::Task<> pular();

    AmbienteServidorCloudController& controller_;
    FormWidget* form_;
};
