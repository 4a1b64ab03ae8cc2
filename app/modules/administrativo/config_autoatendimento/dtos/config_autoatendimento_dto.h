#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// The self-service kiosk settings (the single live row of config_autoatendimento); a new
// record holds the defaults the kiosk runs with before anything is saved. The POS link and
// the screen-pinning flag belong to this device: the cloud's copy leaves them out.
class ConfigAutoatendimentoDto : public IBaseDto {
public:
    bool habilitado = false;
    bool opcoesEntregaHabilitadas = false;
    // The POS that charges cards at the kiosk; null when none.
    QString idConfigPagamentoIntegradoPos;
    // The kiosk pins its screen when it starts.
    bool fixarTelaAutomaticamente = false;
};
