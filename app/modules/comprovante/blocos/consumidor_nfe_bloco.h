#pragma once

#include "pkg_comprovante_impresso/i_comprovante.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/dest/dest.h"

// The recipient of a DANFE receipt: its document and, when it has a name, the name with the
// address.
class ConsumidorNFeBloco {
public:
    ConsumidorNFeBloco(IComprovante& comprovante, const Dest& dest);
    IComprovante& build();

private:
    IComprovante& comprovante_;
    const Dest& dest_;
};
