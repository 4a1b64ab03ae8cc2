#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_adic/observacao.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_adic/proc_ref.h"

#include <QList>

// The additional information of a document (element infAdic). The system writes the
// complementary text and the taxpayer's observations; the tax authority's parts come only
// in received documents.
class InfAdic : public IXmlObjectBuilder {
public:
    InfAdic() = default;
    // The layout admits at most 10 observations; the builders pass no more.
    explicit InfAdic(const QString& infCpl, QList<ObsCont> obsCont = {});

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString infAdFisco;
    QString infCpl;
    QList<ObsCont> obsCont;
    QList<ObsFisco> obsFisco;
    QList<ProcRef> procRef;
};
