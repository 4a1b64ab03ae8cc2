#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/card.h"

#include <optional>

// One payment of a document (element detPag): the means, the amount and the card data.
class DetPag : public IXmlObjectBuilder {
public:
    struct Args {
        // "0" paid in cash, "1" in instalments; may be left out.
        QString indPag{};
        // "01" cash, "03" credit card, "04" debit card, "17" dynamic PIX, "90" no payment,
        // "99" other (then with xPag).
        QString tPag{};
        double vPag = 0;
        QString xPag{};
        std::optional<Card> card{};
    };

    DetPag() = default;
    explicit DetPag(Args args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString indPag;
    QString tPag;
    QString xPag;
    QString vPag;
    // Only in read documents.
    QString dPag;
    std::optional<Card> card;
};
