#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/endereco_nfe.h"

// The recipient's address (element enderDest); its country is a field read and written.
class EnderDest : public EnderecoNFe {
public:
    EnderDest() = default;
    explicit EnderDest(const Args& args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString cPais;
    QString xPais;
};
