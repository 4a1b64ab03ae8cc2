#pragma once

#include "app/modules/pdv/submodules/autoatendimento/services/i_modo_quiosque_service.h"

// The desktop has no screen pinning: a kiosk runs full screen in its window and nothing is
// pinned or released.
class ModoQuiosqueService : public IModoQuiosqueService {
public:
    bool fixarTela() override { return false; }
    void liberarTela() override {}
};
