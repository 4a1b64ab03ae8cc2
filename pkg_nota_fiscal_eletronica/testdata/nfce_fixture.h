#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"

// A complete NFC-e of one item for tests that check whole documents against the schema.
// Groups this model does not build yet, in the shape the layout demands of an NFC-e.
inline const QByteArray kDet =
    "<det nItem=\"1\"><prod><cProd>1</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO</xProd>"
    "<NCM>21069090</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>10.00</vUnCom>"
    "<vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib>"
    "<vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMSSN102><orig>0</orig>"
    "<CSOSN>102</CSOSN></ICMSSN102></ICMS><PIS><PISOutr><CST>99</CST><vBC>0.00</vBC><pPIS>0.00</pPIS>"
    "<vPIS>0.00</vPIS></PISOutr></PIS><COFINS><COFINSOutr><CST>99</CST><vBC>0.00</vBC>"
    "<pCOFINS>0.00</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSOutr></COFINS></imposto></det>";
inline const QByteArray kTotal =
    "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
    "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet>"
    "<vProd>10.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
    "<vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS>"
    "<vOutro>0.00</vOutro><vNF>10.00</vNF></ICMSTot></total>";
inline const QByteArray kTransp = "<transp><modFrete>9</modFrete></transp>";
inline const QByteArray kPag = "<pag><detPag><tPag>01</tPag><vPag>10.00</vPag></detPag></pag>";
inline const QByteArray kSupl =
    "<infNFeSupl><qrCode><![CDATA[https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35240512345678000195650010000001231012345679|2|2|1|"
    "0123456789abcdef0123456789abcdef01234567]]>"
    "</qrCode><urlChave>https://www.homologacao.nfce.fazenda.sp.gov.br/consulta</urlChave></infNFeSupl>";

inline QByteArray signatureFor(const QString& id) {
    return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
           "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
           "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
           "<Reference URI=\"#" + id.toLatin1() + "\"><Transforms>"
           "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
           "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
           "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
           "<DigestValue>q1xJ5p0wz0Yt2m8gq0W9pZC0hXg=</DigestValue></Reference></SignedInfo>"
           "<SignatureValue>bm90IGEgcmVhbCBzaWduYXR1cmU=</SignatureValue><KeyInfo><X509Data>"
           "<X509Certificate>bm90IGEgcmVhbCBjZXJ0aWZpY2F0ZQ==</X509Certificate></X509Data></KeyInfo>"
           "</Signature>";
}

inline Ide::Args ideArgs() {
    return {.cUF = QStringLiteral("35"),
            .cNF = QStringLiteral("01234567"),
            .natOp = QStringLiteral("VENDA AO CONSUMIDOR"),
            .mod = QStringLiteral("65"),
            .serie = QStringLiteral("1"),
            .nNF = QStringLiteral("123"),
            .dhEmi = QDateTime(QDate(2024, 5, 10), QTime(10, 0)),
            .tpNF = QStringLiteral("1"),
            .idDest = QStringLiteral("1"),
            .cMunFG = QStringLiteral("3550308"),
            .tpImp = QStringLiteral("4"),
            .tpEmis = QStringLiteral("1"),
            .tpAmb = QStringLiteral("2"),
            .finNFe = QStringLiteral("1"),
            .indFinal = QStringLiteral("1"),
            .indPres = QStringLiteral("1"),
            .indIntermed = QStringLiteral("0"),
            .verProc = QStringLiteral("1.0.0")};
}

inline InfNFe::Args documentArgs() {
    return {.emitente = Emit({.CNPJ = QStringLiteral("12345678000195"),
                              .xNome = QStringLiteral("Mercado Teste Ltda"),
                              .enderEmit = EnderEmit({.xLgr = QStringLiteral("Rua A"),
                                                      .nro = QStringLiteral("10"),
                                                      .xBairro = QStringLiteral("Centro"),
                                                      .cMun = QStringLiteral("3550308"),
                                                      .xMun = QStringLiteral("São Paulo"),
                                                      .UF = QStringLiteral("SP"),
                                                      .CEP = QStringLiteral("01001-000")}),
                              .IE = QStringLiteral("123.456.789.012"),
                              .CRT = QStringLiteral("1")}),
            .dest = Dest({.CPF = QStringLiteral("123.456.789-09"), .indIEDest = QStringLiteral("9")}),
            .det = {XmlElement::fromXml(kDet)},
            .total = XmlElement::fromXml(kTotal),
            .transp = XmlElement::fromXml(kTransp),
            .pag = XmlElement::fromXml(kPag)};
}

// A complete NFC-e as the emission hands it over, with a stand-in signature.
// `icms` replaces the item's ICMS element when given.
inline NFe nfce(const XmlElement* icms = nullptr) {
    Ide ide(ideArgs());
    InfNFe::Args args = documentArgs();
    if (icms) {
        QByteArray det = kDet;
        const qsizetype from = det.indexOf("<ICMS>");
        const qsizetype to = det.indexOf("</ICMS>") + 7;
        args.det = {XmlElement::fromXml(det.replace(from, to - from, icms->toXml()))};
    }
    NFe nfe;
    nfe.infNFe = InfNFe(ide, args);
    nfe.infNFe->infRespTec = InfRespTec(QString(), QString());
    nfe.infNFeSupl = XmlElement::fromXml(kSupl);
    nfe.Signature.emplace();
    nfe.Signature->parse(XmlElement::fromXml(signatureFor(nfe.infNFe->id())));
    return nfe;
}
