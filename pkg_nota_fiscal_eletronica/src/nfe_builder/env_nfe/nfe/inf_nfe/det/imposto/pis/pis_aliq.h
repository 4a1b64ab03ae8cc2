#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_item.h"

class PisAliq : public PisItem {
public:
    PisAliq();
    // Built by the system with every amount zero.
    explicit PisAliq(const QString& CST);
};
