#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/prot_nfe.h"

// A signed document together with its authorisation protocol (element nfeProc): the file
// that is stored, shared and exported, and that suppliers send.
class NFeProc : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Raises AppException "Versão não informada.", "NFe não informada." or
    // "ProtNFe não informada." for the first part missing.
    void parse(const XmlElement& element) override;

    QString versao;
    ::NFe NFe;
    ProtNFe protNFe;
};
