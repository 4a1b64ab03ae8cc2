#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/nf_ref_item.h"

// A referenced fiscal printer coupon; only read from received documents and written back.
class RefECF : public NfRefItem {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString mod;
    QString nECF;
    QString nCOO;
};
