#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The technical responsible for the issuing software (element infRespTec).
class InfRespTec : public IXmlObjectBuilder {
public:
    // The contact data of the installation's technical responsible.
    struct Responsavel {
        QString CNPJ;
        QString xContato;
        QString email;
        QString fone;
    };

    InfRespTec() = default;
    // Both CSRT inputs are null when the document's state and environment have no CSRT.
    InfRespTec(const Responsavel& responsavel, const QString& hashCSRT, const QString& idCSRT);

    // Base64 of the SHA-1 digest of the CSRT followed by the 44-character access key.
    static QString calculaHashCSRT(const QString& csrt, const QString& chaveAcesso);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString CNPJ;
    QString xContato;
    QString email;
    QString fone;
    QString idCSRT;
    QString hashCSRT;
};
