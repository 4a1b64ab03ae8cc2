#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/dfe_referenciado.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/imposto.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/imposto_devol/imposto_devol.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/prod.h"

#include <optional>

// One item of a document (element det): the product, its taxes and, for returns, the
// returned tax and the item of the document it returns.
class Det : public IXmlObjectBuilder {
public:
    struct Args {
        QString nItem{};
        Prod prod{};
        Imposto imposto{};
        std::optional<ImpostoDevol> impostoDevol{};
        std::optional<DFeReferenciado> dfeReferenciado{};
        QString infAdProd{};
    };

    Det() = default;
    explicit Det(Args args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString nItem;
    // Absent only in a read item that lacked the element.
    std::optional<Prod> prod;
    std::optional<Imposto> imposto;
    std::optional<ImpostoDevol> impostoDevol;
    std::optional<DFeReferenciado> dfeReferenciado;
    QString infAdProd;
};
