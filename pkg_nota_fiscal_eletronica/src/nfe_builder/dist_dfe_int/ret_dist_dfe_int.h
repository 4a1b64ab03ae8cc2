#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/lote_dist_dfe_int.h"

// SEFAZ's reply to a distribution query (element retDistDFeInt). A document of it that cannot
// be decoded is listed with the reason (DocZip::falha) among the others.
class RetDistDFeInt : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString cStat;
    QString xMotivo;
    QString ultNSU;
    QString maxNSU;
    LoteDistDFeInt loteDistDFeInt;
};
