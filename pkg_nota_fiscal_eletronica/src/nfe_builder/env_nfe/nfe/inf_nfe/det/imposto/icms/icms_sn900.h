/*
 * Declares the ICMSSN900 group and the codes and amounts its issuing constructor takes.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// Simples Nacional, other situations (CSOSN 900).
class IcmsSn900 : public IcmsItem {
public:
    // An unset number is left out, but 0 is written as 0.00.
    struct Args {
        // Null, the default, means no code; an empty string counts as a required field left blank
        // and raises.
        QString modBC{};
        QString modBCST{};
        std::optional<double> vBC{};
        std::optional<double> pRedBC{};
        std::optional<double> pICMS{};
        std::optional<double> vICMS{};
        std::optional<double> pMVAST{};
        std::optional<double> vBCST{};
        std::optional<double> pICMSST{};
        std::optional<double> vICMSST{};
        std::optional<double> vBCFCPST{};
        std::optional<double> pFCPST{};
        std::optional<double> vFCPST{};
    };

    IcmsSn900();
    IcmsSn900(const QString& CSOSN, const QString& orig, const Args& args);
};
