#pragma once

#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"

// Status 656: SEFAZ blocks the company for a while for asking too often.
class ExcRejeicaoConsumoIndevido : public ExcRejeicao {
public:
    using ExcRejeicao::ExcRejeicao;
};
