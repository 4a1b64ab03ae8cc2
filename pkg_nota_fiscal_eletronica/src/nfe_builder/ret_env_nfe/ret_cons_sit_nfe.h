#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/proc_evento_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/prot_nfe.h"

#include <QList>
#include <optional>

// SEFAZ's reply to a document-state query (element retConsSitNFe): the protocol and the
// document's processed events.
class RetConsSitNFe : public IXmlObjectBuilder {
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
    QList<ProcEventoNFe> procEventoNFe;
};
