#pragma once

#include <QCoroTask>

class QWidget;

// Moving between the cloud and the local network while sync is on: it must be switched off
// first. Completes when closed.
namespace AvisoSincronizacaoTrocaAmbienteServidorDialog {
QCoro::Task<> show(QWidget* context);
}

// Changing the server environment stops every device until each is set up again: true only
// after "CONFIRMAR".
namespace ConfirmacaoTrocaAmbienteServidorDialog {
QCoro::Task<bool> show(QWidget* context);
}
