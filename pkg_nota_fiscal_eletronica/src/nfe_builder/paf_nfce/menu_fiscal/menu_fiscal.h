#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"
#include "pkg_xml_signature/src/signature_helper.h"

#include <QDateTime>

// The signed XML copy of a PAF-NFC-e fiscal-menu text file (element menuFiscal): the whole
// text in base64 inside arquivo, signed as a whole (no Id, so the reference has no URI).
class MenuFiscal : public IXmlObjectBuilder {
public:
    // `nroArquivo` is the fiscal-menu item: "II" for the registry file, "III" for the sales
    // identified by CPF/CNPJ; `arqBD` and `arqSist` the database and deployment architectures.
    // `namespaceUri` is the state's fiscal-menu schema, which the installation is deployed with.
    // `signatureHelper` signs "menuFiscal" without requiring an Id.
    MenuFiscal(QString texto, QString nroArquivo, QDateTime momento, QString arqBD, QString arqSist,
               QString namespaceUri, SignatureHelper signatureHelper);

    // Raises the signer's failure; nothing is written then.
    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Only written, never read.
    void parse(const XmlElement& element) override;

    QString texto;
    QString nroArquivo;
    QDateTime momento;
    QString arqBD;
    QString arqSist;
    QString namespaceUri;
    SignatureHelper signatureHelper;
};
