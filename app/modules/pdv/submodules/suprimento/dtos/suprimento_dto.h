#pragma once

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/movimento_caixa_dto.h"

// Money put into the drawer (the opening amount included), stored positive.
class SuprimentoDto : public MovimentoCaixaDto {};
