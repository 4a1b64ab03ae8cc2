#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Simples Nacional without credit (CSOSN 102, 103, 300, 400): the group of our own sales.
class IcmsSn102 : public IcmsItem {
public:
    IcmsSn102();
    IcmsSn102(const QString& CSOSN, const QString& orig);
};
