#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/inf_rec.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/prot_nfe.h"

#include <optional>

// SEFAZ's reply to an authorisation batch (element retEnviNFe): the document's protocol,
// or a receipt for a later batch-result query. Written back, it is the model's view of the
// reply, without namespace declaration, which the document record keeps.
class RetEnviNFe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    QString tpAmb;
    QString verAplic;
    QString cStat;
    QString xMotivo;
    QString cUF;
    QString dhRecbto;
    std::optional<ProtNFe> protNFe;
    std::optional<InfRec> infRec;
};
