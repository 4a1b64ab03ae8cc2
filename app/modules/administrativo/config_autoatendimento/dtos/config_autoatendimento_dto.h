#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// The self-service kiosk settings (the single live row of config_autoatendimento); a new
// record holds the defaults the kiosk runs with before anything is saved.
class ConfigAutoatendimentoDto : public IBaseDto {
public:
    bool habilitado = false;
    bool opcoesEntregaHabilitadas = false;
    QString idConfigPagamentoIntegradoPos;
    // The kiosk pins its screen when it starts.
    bool fixarTelaAutomaticamente = false;
};
