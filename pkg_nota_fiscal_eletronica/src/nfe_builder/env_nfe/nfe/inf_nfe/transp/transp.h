#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/transp/transporta.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/transp/vol.h"

#include <optional>

// The transport of a document (element transp): the freight modality ("3" the issuer's own
// means, "9" no transport), the carrier and, in received documents, the volumes.
class Transp : public IXmlObjectBuilder {
public:
    Transp() = default;
    explicit Transp(const QString& modFrete, std::optional<Transporta> transporta = std::nullopt);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString modFrete;
    std::optional<Transporta> transporta;
    QList<Vol> vol;
};
