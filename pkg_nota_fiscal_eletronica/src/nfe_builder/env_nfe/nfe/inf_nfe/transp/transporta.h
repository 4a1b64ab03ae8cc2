#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The carrier (element transporta). The system names only companies; a carrier who is a
// person (CPF) comes only in received documents.
class Transporta : public IXmlObjectBuilder {
public:
    struct Args {
        QString CNPJ{};
        QString xNome{};
        // Mask characters are dropped before the rule.
        QString IE{};
        QString xEnder{};
        QString xMun{};
        QString UF{};
    };

    Transporta() = default;
    explicit Transporta(const Args& args);

    // One document: the CPF when there is one, else the CNPJ.
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString CNPJ;
    QString CPF;
    QString xNome;
    QString IE;
    QString xEnder;
    QString xMun;
    QString UF;
};
