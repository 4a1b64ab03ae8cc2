#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <optional>

// The ICMS-based totals of a document (element ICMSTot). The document builder computes
// every amount; amounts the system never uses are written as zero.
class ICMSTot : public IXmlObjectBuilder {
public:
    struct Args {
        double vBC = 0;
        double vBCST = 0;
        double vDesc = 0;
        double vFCPST = 0;
        double vFrete = 0;
        double vICMS = 0;
        double vIPIDevol = 0;
        double vNF = 0;
        double vOutro = 0;
        double vProd = 0;
        double vST = 0;
        double vSeg = 0;
        std::optional<double> vTotTrib{};
    };

    ICMSTot() = default;
    explicit ICMSTot(const Args& args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Every amount as read, without conversion; other elements are dropped.
    void parse(const XmlElement& element) override;

    QString vBC;
    QString vICMS;
    QString vICMSDeson;
    QString vFCPUFDest;
    QString vICMSUFDest;
    QString vICMSUFRemet;
    QString vFCP;
    QString vBCST;
    QString vST;
    QString vFCPST;
    QString vFCPSTRet;
    QString vProd;
    QString vFrete;
    QString vSeg;
    QString vDesc;
    QString vII;
    QString vIPI;
    QString vIPIDevol;
    QString vPIS;
    QString vCOFINS;
    QString vOutro;
    QString vNF;
    QString vTotTrib;
};
