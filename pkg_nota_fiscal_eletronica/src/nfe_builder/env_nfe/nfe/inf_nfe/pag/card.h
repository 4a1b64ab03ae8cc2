#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The card data of a payment (element card).
class Card : public IXmlObjectBuilder {
public:
    struct Args {
        // "1" the system ran the card transaction on an integrated terminal, "2" it did not.
        QString tpIntegra{};
        QString CNPJ{};
        QString tBand{};
        QString cAut{};
        QString CNPJReceb{};
        QString idTermPag{};
    };

    Card() = default;
    explicit Card(const Args& args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString tpIntegra;
    QString CNPJ;
    QString tBand;
    QString cAut;
    QString CNPJReceb;
    QString idTermPag;
};
