#pragma once

#include "app/shared/utils/i_autoatendimento_kiosk.h"

class AppController;

// The kiosk of the application: its lock is the application controller's, and leaving it is
// authorised through the administrator's authorisation dialog.
class AppAutoatendimentoKiosk : public IAutoatendimentoKiosk {
public:
    explicit AppAutoatendimentoKiosk(AppController& app);

    bool autoatendimentoAtivo() const override;
    void setAutoatendimentoAtivo(bool ativo) override;
    QCoro::Task<bool> autorizarAberturaConfiguracao(QWidget* context) override;

private:
    AppController& app_;
};
