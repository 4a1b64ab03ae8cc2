#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The signed information group of a number-voiding request (element infInut).
class InfInut : public IXmlObjectBuilder {
public:
    struct Args {
        QString CNPJ{};
        // The last two digits of the year.
        QString ano{};
        QString cUF{};
        QString mod{};
        QString nNFFin{};
        QString nNFIni{};
        QString serie{};
        QString tpAmb{};
        QString xJust{};
    };

    InfInut() = default;
    explicit InfInut(const Args& args);

    // Composes the identifier at the first build when it is blank, and keeps it.
    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Raises FormatException when the element has no Id attribute.
    void parse(const XmlElement& element) override;

    mutable QString id;
    QString tpAmb;
    QString xServ;
    QString cUF;
    QString ano;
    QString CNPJ;
    QString mod;
    QString serie;
    QString nNFIni;
    QString nNFFin;
    QString xJust;
};
