#pragma once

#include <QCoroTask>

class QWidget;

// What leaving the self-service kiosk's ground asks of the application: the kiosk's lock and
// an administrator's authorisation to leave it. The shell installs the one that answers
// (AutoatendimentoUtils::setKiosk).
class IAutoatendimentoKiosk {
public:
    virtual ~IAutoatendimentoKiosk() = default;
    // True while the counter runs as a self-service kiosk.
    virtual bool autoatendimentoAtivo() const = 0;
    virtual void setAutoatendimentoAtivo(bool ativo) = 0;
    // Asks an administrator, over `context`, to authorise opening the settings from the kiosk;
    // true once one did.
    virtual QCoro::Task<bool> autorizarAberturaConfiguracao(QWidget* context) = 0;
};
