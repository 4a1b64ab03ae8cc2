#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The marketplace through which a sale was made (element infIntermed).
class InfIntermed : public IXmlObjectBuilder {
public:
    // The food-delivery marketplace, the only intermediary the sales know.
    static constexpr const char16_t* kCnpjMarketplace = u"14380200000121";

    InfIntermed() = default;
    // `idCadIntTran`: the store's identifier registered at the marketplace.
    explicit InfIntermed(const QString& idCadIntTran);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString CNPJ;
    QString idCadIntTran;
};
