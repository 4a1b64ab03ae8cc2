#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/det_pag.h"

#include <QList>
#include <optional>

// The payments of a document (element pag) and the change given to the customer.
class Pag : public IXmlObjectBuilder {
public:
    Pag() = default;
    explicit Pag(QList<DetPag> detPag, std::optional<double> vTroco = std::nullopt);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QList<DetPag> detPag;
    QString vTroco;
};
