#pragma once

#include "pkg_nota_fiscal_eletronica/src/inut/inut_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/inut/ret_inut_nfe/ret_inut_nfe.h"

// A voiding request as sent together with SEFAZ's reply, for storage and export (element
// ProcInutNFe); always of version 4.00.
class ProcInutNFe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Only written; reading one fills its parts.
    void parse(const XmlElement& element) override;

    QString versao;
    InutNFe inutNFe;
    RetInutNFe retInutNFe;
};
