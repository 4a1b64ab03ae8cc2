#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/inf_prot.h"

// The authorisation protocol of a document (element protNFe).
class ProtNFe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Raises FormatException when the element has no infProt.
    void parse(const XmlElement& element) override;

    QString versao;
    InfProt infProt;
};
