/*
 * Declares the ICMSSN500 group and the optional values its issuing constructor takes.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Simples Nacional, ICMS charged earlier by tax substitution (CSOSN 500).
class IcmsSn500 : public IcmsItem {
public:
    // Each member starts unset, and an unset one is not written, so name just the values that
    // apply.
    struct Args {
        std::optional<double> pRedBCEfet{};
        std::optional<double> vBCEfet{};
        std::optional<double> pICMSEfet{};
        std::optional<double> vICMSEfet{};
    };

    IcmsSn500();
    IcmsSn500(const QString& CSOSN, const QString& orig, const Args& args);
};
