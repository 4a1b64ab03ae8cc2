#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"
#include "pkg_xml_signature/src/signature_helper.h"

#include <QDateTime>
#include <functional>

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

    // Writes the wrapper of a text that is still being made, so a text of any length is never
    // held whole (the menu's own `texto` is not used): the start when it is built, the text's
    // base64 as its UTF-8 comes, the signature at the end. The canonical form of menuFiscal
    // holds the character data as its plain base64 text, so the digest is taken over the very
    // bytes written, as they go. Every piece of the document goes to `out` in order.
    class Writer {
    public:
        Writer(const MenuFiscal& menu, std::function<void(QByteArrayView)> out);

        // The next bytes of the text's UTF-8, cut anywhere.
        void append(QByteArrayView utf8);
        // Signs and writes the end; raises the signer's failure, with the end unwritten.
        void finish();

    private:
        void write(QByteArrayView base64);

        SignatureHelper signer_;
        std::function<void(QByteArrayView)> out_;
        // menuFiscal with its attributes, where the signature will stand.
        XmlNode root_;
        SignatureHelper::Digest digest_;
        // The text's last bytes short of a base64 group of three.
        QByteArray pending_;
    };

    QString texto;
    QString nroArquivo;
    QDateTime momento;
    QString arqBD;
    QString arqSist;
    QString namespaceUri;
    SignatureHelper signatureHelper;
};
