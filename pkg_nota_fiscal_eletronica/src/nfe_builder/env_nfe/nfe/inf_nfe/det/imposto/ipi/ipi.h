#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ipi/ipi_trib.h"

#include <optional>

// The IPI of a received item (element IPI); only read from documents.
class Ipi : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString qSelo;
    QString cEnq;
    std::optional<IpiTrib> IPITrib;
};
