#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// A party allowed to download the document's XML from SEFAZ (element autXML).
class AutXML : public IXmlObjectBuilder {
public:
    struct Args {
        QString CPF{};
        QString CNPJ{};
    };

    AutXML() = default;
    explicit AutXML(const Args& args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString CPF;
    QString CNPJ;
};
