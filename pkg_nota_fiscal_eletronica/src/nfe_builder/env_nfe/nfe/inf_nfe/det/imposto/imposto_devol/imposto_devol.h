#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/imposto_devol/ipi_devol.h"

// The share of the goods returned and the IPI returned (element impostoDevol).
class ImpostoDevol : public IXmlObjectBuilder {
public:
    ImpostoDevol() = default;
    ImpostoDevol(double pDevol, std::optional<IpiDevol> IPI);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString pDevol;
    std::optional<IpiDevol> IPI;
};
