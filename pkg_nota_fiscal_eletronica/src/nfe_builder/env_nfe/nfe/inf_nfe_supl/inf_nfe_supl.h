#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"
#include "pkg_xml_signature/src/signature_helper.h"

#include <QStringList>
#include <optional>

// The NFC-e supplementary group (element infNFeSupl): the QR-code content printed on the
// consumer's receipt and the state's key-lookup address. The content is computed when the
// signed document is built, since the offline forms need the signature, and kept from then
// on, so a stored document writes its stored content again.
class InfNFeSupl : public IXmlObjectBuilder {
public:
    struct Args {
        QString urlQrCode{};   // the state's QR-code page, without query
        QString urlChave{};    // the state's key-lookup page
        QString versaoQrCode{}; // "2" or "3"
        int idCsc = 0;
        QString csc{};
        std::optional<SignatureHelper> signatureHelper{};
    };

    InfNFeSupl() = default;
    explicit InfNFeSupl(Args args);

    // `parent` is the signed NFe element; every QR-code parameter is taken from it.
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString urlQrCode;
    QString urlChave;
    QString versaoQrCode;
    QString idCsc;
    QString csc;
    std::optional<SignatureHelper> signatureHelper;
    // Null until the first build of a new group.
    mutable QString qrCode;

private:
    struct Documento {
        QString chave;
        QString tpAmb;
        QString tpEmis;
        QString dia;
        QString vNF;
        QString digestValue;
        QString cnpjDest;
        QString cpfDest;
    };
    static Documento documento(const XmlElement* nfe);

    QString _parametrosQrCode2(const Documento& d) const;
    QString _hashQRCode(const QString& parametros) const;
    QString _conteudoQrCode2(const Documento& d) const;
    QStringList _parametrosQrCode300(const Documento& d) const;
    QString _conteudoQrCode3(const Documento& d) const;
    QString assinar(const QString& texto) const;
    static QString _toSha1Hex(const QString& texto);
    static QString _toHex(const QString& texto);
};
