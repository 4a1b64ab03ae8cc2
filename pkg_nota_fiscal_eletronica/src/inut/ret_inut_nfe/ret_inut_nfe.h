#pragma once

#include "pkg_nota_fiscal_eletronica/src/inut/ret_inut_nfe/inf_inut.h"

#include <optional>

// SEFAZ's reply to a voiding request (element retInutNFe).
class RetInutNFe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    std::optional<Resposta::InfInut> infInut;
};
