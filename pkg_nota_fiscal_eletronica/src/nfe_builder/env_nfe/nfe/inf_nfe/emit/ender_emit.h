#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/endereco_nfe.h"

// The issuer's address (element enderEmit); the country is always Brazil.
class EnderEmit : public EnderecoNFe {
public:
    EnderEmit() = default;
    explicit EnderEmit(const Args& args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;
};
