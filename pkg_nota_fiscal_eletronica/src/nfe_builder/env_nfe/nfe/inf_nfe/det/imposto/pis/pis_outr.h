#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_item.h"

class PisOutr : public PisItem {
public:
    PisOutr();
    // Built by the system with every amount zero.
    explicit PisOutr(const QString& CST);
};
