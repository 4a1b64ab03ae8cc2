#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <QDateTime>

// One payment line of a financial-reconciliation event (element detPag inside detEvento).
class DetPagEconf : public IXmlObjectBuilder {
public:
    struct Args {
        QString CNPJIF{};
        QString CNPJPag{};
        QString CNPJReceb{};
        QString UFPag{};
        QString UFReceb{};
        QString cAut{};
        QDateTime dPag{};
        QString indPag{};
        // The card brand's value with a leading zero.
        QString tBand{};
        QString tPag{};
        double vPag = 0;
    };

    DetPagEconf() = default;
    explicit DetPagEconf(const Args& args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString indPag;
    QString tPag;
    QString xPag;
    QString vPag;
    QString dPag;
    QString CNPJPag;
    QString UFPag;
    QString CNPJIF;
    QString tBand;
    QString cAut;
    QString CNPJReceb;
    QString UFReceb;
};
