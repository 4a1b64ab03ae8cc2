#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_st.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/ibs_cbs.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ipi/ipi.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_st.h"

#include <optional>

// The taxes of one item (element imposto). Nothing is enforced between the members: each
// one present is written.
class Imposto : public IXmlObjectBuilder {
public:
    struct Args {
        std::optional<double> vTotTrib{};
        std::optional<Icms> ICMS{};
        std::optional<Ipi> IPI{};
        std::optional<Pis> PIS{};
        std::optional<PisSt> PISST{};
        std::optional<Cofins> COFINS{};
        std::optional<CofinsSt> COFINSST{};
        std::optional<IbsCbs> IBSCBS{};
    };

    Imposto() = default;
    explicit Imposto(Args args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Raises FormatException for a vTotTrib that is not a number and for unknown ICMS, PIS
    // or COFINS situations.
    void parse(const XmlElement& element) override;

    // The approximate tax burden of the item, kept as a number.
    std::optional<double> vTotTrib;
    std::optional<Icms> ICMS;
    std::optional<Ipi> IPI;
    std::optional<Pis> PIS;
    std::optional<PisSt> PISST;
    std::optional<Cofins> COFINS;
    std::optional<CofinsSt> COFINSST;
    std::optional<IbsCbs> IBSCBS;
};
