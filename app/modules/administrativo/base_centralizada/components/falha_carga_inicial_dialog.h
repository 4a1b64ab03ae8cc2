#pragma once

#include <QCoroTask>
#include <exception>

class QWidget;

// What the onboarding tells of an initial load that did not finish (the e-mail verification's
// and a start's resumption of an interrupted one). A cancellation by the operator says that sync
// can be switched on later in the settings. Any other failure says that the sync screen comes
// next and, once the operator has closed that message, opens it ("/base_centralizada/"), which
// offers the interrupted load's retry and abort at once. Completes when the operator has left
// that screen (when the message closes, after a cancellation).
namespace FalhaCargaInicialDialog {
QCoro::Task<> show(QWidget* context, std::exception_ptr falha);
}
