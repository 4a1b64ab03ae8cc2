#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// A named observation: its name as the attribute xCampo, its content as the child xTexto.
// The taxpayer's and the tax authority's observations share this shape.
class Observacao : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString xCampo;
    QString xTexto;

protected:
    explicit Observacao(QString elementName) : elementName_(std::move(elementName)) {}

private:
    QString elementName_;
};

// The taxpayer's observation (element obsCont).
class ObsCont : public Observacao {
public:
    ObsCont() : Observacao(QStringLiteral("obsCont")) {}
    ObsCont(const QString& xCampo, const QString& xTexto);
};

// The tax authority's observation (element obsFisco); only read from received documents.
class ObsFisco : public Observacao {
public:
    ObsFisco() : Observacao(QStringLiteral("obsFisco")) {}
};
