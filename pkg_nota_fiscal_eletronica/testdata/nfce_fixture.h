/*
 * Builds a whole NFC-e in memory from small functions that tests can call alone or together.
 * ideArgs and documentArgs return fresh inputs by value, which a caller may change before nfceDe
 * turns them into a document. nfceDe adds the groups that are not among those inputs, and nfce is
 * the shortcut that can swap the item's ICMS. The amounts of the item, the total and the payment
 * are written separately, so a test that changes one has to change the others too. The DANFE
 * fixture starts from the same inputs.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_outr.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn102.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_outr.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"
#include "pkg_nota_fiscal_eletronica/testdata/responsavel_tecnico_de_teste.h"

// A complete NFC-e of one item for tests that check whole documents against the schema.
inline const QByteArray kSupl =
    "<infNFeSupl><qrCode><![CDATA[https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35240512345678000195650010000001231012345679|2|2|1|"
    "0123456789abcdef0123456789abcdef01234567]]>"
    "</qrCode><urlChave>https://www.homologacao.nfce.fazenda.sp.gov.br/consulta</urlChave></infNFeSupl>";

// Returns the signature group as XML text whose Reference points to `id` after a '#'. The id is
// joined in without escaping, so it must hold no quote, '&' or '<'. The digest, signature value
// and certificate are the same for every id.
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

// A group read from its XML text.
template <typename T>
T parsed(const QByteArray& xml) {
    // T needs a default constructor and a parse that takes an XmlElement, since the group is
    // created empty and then filled.
    T group;
    group.parse(XmlElement::fromXml(xml));
    return group;
}

// One unit of a product of 10.00 of a Simples Nacional issuer.
inline Det nfceItem() {
    // vProd is written out, not computed: qCom 1 × vUnCom 10 = 10, repeated in the qTrib and
    // vUnTrib pair. The designated initialisers have to follow the order in which the fields are
    // declared. Every call makes new tax objects, so two items never share one. danfeItem keeps
    // this tax group and replaces only the number and the product.
    return Det({.nItem = QStringLiteral("1"),
                .prod = Prod({.cProd = QStringLiteral("1"),
                              .xProd = QStringLiteral("PRODUTO"),
                              .NCM = QStringLiteral("21069090"),
                              .CFOP = QStringLiteral("5102"),
                              .uCom = QStringLiteral("UN"),
                              .qCom = 1,
                              .vUnCom = 10,
                              .vProd = 10,
                              .uTrib = QStringLiteral("UN"),
                              .qTrib = 1,
                              .vUnTrib = 10}),
                .imposto = Imposto({.ICMS = Icms(std::make_shared<IcmsSn102>(QStringLiteral("102"),
                                                                             QStringLiteral("0"))),
                                    .PIS = Pis(std::make_shared<PisOutr>(QStringLiteral("99"))),
                                    .COFINS = Cofins(std::make_shared<CofinsOutr>(QStringLiteral("99")))})});
}

inline Ide::Args ideArgs() {
    // dhEmi is in local time, as no time zone is given. The DANFE fixture's protocol is received
    // five seconds later, at 10:00:05 of the same day, so moving this date means moving that one.
    // A caller wanting another model overwrites mod before building the Ide, as documentoDanfe
    // does.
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

// One item of 10.00, so vProd, vNF and vPag are all 10. Changing `det` does not update `total` or
// `pag`: comItens, for example, sets all three, and 3 items give 30.00 in each place.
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
            .det = {nfceItem()},
            .total = Total(ICMSTot({.vNF = 10, .vProd = 10})),
            .transp = Transp(QStringLiteral("9")),
            .pag = Pag({DetPag({.tPag = QStringLiteral("01"), .vPag = 10})})};
}

// A complete NFC-e of those groups as the emission hands it over, with a stand-in signature.
inline NFe nfceDe(const InfNFe::Args& args) {
    // The order matters from here on: the signature refers to the id of infNFe, so that group has
    // to be built before the signature is made.
    Ide ide(ideArgs());
    NFe nfe;
    nfe.infNFe = InfNFe(ide, args);
    nfe.infNFe->infRespTec = infRespTecDeTeste();
    // Added without a condition because ideArgs gives model 65; documentoDanfe, which takes the
    // model as a parameter, adds it for 65 alone.
    nfe.infNFeSupl = parsed<InfNFeSupl>(kSupl);
    // The optional has to hold a value before parse can be called through it.
    nfe.Signature.emplace();
    nfe.Signature->parse(XmlElement::fromXml(signatureFor(nfe.infNFe->id())));
    return nfe;
}

// The same of the document's groups; `icms` replaces the item's ICMS element when given.
inline NFe nfce(const XmlElement* icms = nullptr) {
    // A copy of its own, so replacing the ICMS below does not reach other documents. With a null
    // `icms` the item keeps the IcmsSn102 from nfceItem. Otherwise the element is written to text
    // and parsed into a new Icms; `det` must not be empty for first(), and documentArgs gives it
    // one item.
    InfNFe::Args args = documentArgs();
    if (icms)
        args.det.first().imposto->ICMS = parsed<Icms>(icms->toXml());
    return nfceDe(args);
}
