#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <optional>

// What an item sold (element prod): code, GTIN, description, classification, quantities
// and prices of the commercial and of the taxable unit.
class Prod : public IXmlObjectBuilder {
public:
    struct Args {
        QString cProd{};
        // Blank or absent: "SEM GTIN".
        QString cEAN{};
        // Null: not written.
        QString xProd{};
        // Null or blank: written as an empty element, as the layout's position demands.
        QString NCM{};
        QString CEST{};
        QString cBenef{};
        QString EXTIPI{};
        QString CFOP{};
        QString uCom{};
        double qCom = 0;
        double vUnCom = 0;
        double vProd = 0;
        QString cEANTrib{};
        QString uTrib{};
        double qTrib = 0;
        double vUnTrib = 0;
        std::optional<double> vFrete{};
        std::optional<double> vSeg{};
        std::optional<double> vDesc{};
        std::optional<double> vOutro{};
    };

    Prod() = default;
    explicit Prod(const Args& args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Every field as read, "SEM GTIN" and indTot included; other elements are dropped.
    void parse(const XmlElement& element) override;

    QString cProd;
    QString cEAN;
    QString xProd;
    QString NCM;
    QString CEST;
    QString cBenef;
    QString EXTIPI;
    QString CFOP;
    QString uCom;
    QString qCom;
    QString vUnCom;
    QString vProd;
    QString cEANTrib;
    QString uTrib;
    QString qTrib;
    QString vUnTrib;
    QString vFrete;
    QString vSeg;
    QString vDesc;
    QString vOutro;
    QString indTot;
};
