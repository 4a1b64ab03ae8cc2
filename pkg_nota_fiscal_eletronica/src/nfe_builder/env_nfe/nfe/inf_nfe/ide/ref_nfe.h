/*
 * Declares the reference by access key, which unlike its sibling kinds can also be built from a
 * value.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/nf_ref_item.h"

class RefNfe : public NfRefItem {
public:
    /* Needed by NfRefItem::fromElement, which creates the object first and parses afterwards. */
    RefNfe() = default;
    explicit RefNfe(const QString& chave);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString refNFe;
};
