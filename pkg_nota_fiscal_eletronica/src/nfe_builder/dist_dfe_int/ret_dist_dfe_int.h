#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/lote_dist_dfe_int.h"

// SEFAZ's reply to a distribution query (element retDistDFeInt). Reading fails as a whole
// when one document cannot be decoded, so no partial list reaches the import.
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
