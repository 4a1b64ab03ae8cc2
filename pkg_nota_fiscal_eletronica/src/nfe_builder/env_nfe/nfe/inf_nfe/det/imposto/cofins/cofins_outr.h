#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_item.h"

class CofinsOutr : public CofinsItem {
public:
    CofinsOutr();
    // Built by the system with every amount zero.
    explicit CofinsOutr(const QString& CST);
};
