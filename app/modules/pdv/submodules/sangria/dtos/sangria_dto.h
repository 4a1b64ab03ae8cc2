#pragma once

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/movimento_caixa_dto.h"

// Money taken out of the drawer, stored negative.
class SangriaDto : public MovimentoCaixaDto {};
