#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/chave_acesso_nfe.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <gtest/gtest.h>

namespace {

// Groups this model does not build yet, in the shape the layout demands of an NFC-e.
const QByteArray kDet =
    "<det nItem=\"1\"><prod><cProd>1</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO</xProd>"
    "<NCM>21069090</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>10.00</vUnCom>"
    "<vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib>"
    "<vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMSSN102><orig>0</orig>"
    "<CSOSN>102</CSOSN></ICMSSN102></ICMS><PIS><PISOutr><CST>99</CST><vBC>0.00</vBC><pPIS>0.00</pPIS>"
    "<vPIS>0.00</vPIS></PISOutr></PIS><COFINS><COFINSOutr><CST>99</CST><vBC>0.00</vBC>"
    "<pCOFINS>0.00</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSOutr></COFINS></imposto></det>";
const QByteArray kTotal =
    "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
    "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet>"
    "<vProd>10.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
    "<vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS>"
    "<vOutro>0.00</vOutro><vNF>10.00</vNF></ICMSTot></total>";
const QByteArray kTransp = "<transp><modFrete>9</modFrete></transp>";
const QByteArray kPag = "<pag><detPag><tPag>01</tPag><vPag>10.00</vPag></detPag></pag>";
const QByteArray kSupl =
    "<infNFeSupl><qrCode><![CDATA[https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35240512345678000195650010000001231012345679|2|2|1|"
    "0123456789abcdef0123456789abcdef01234567]]>"
    "</qrCode><urlChave>https://www.homologacao.nfce.fazenda.sp.gov.br/consulta</urlChave></infNFeSupl>";

QByteArray signatureFor(const QString& id) {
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

Ide::Args ideArgs() {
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

InfNFe::Args documentArgs() {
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
NFe nfce() {
    Ide ide(ideArgs());
    NFe nfe;
    nfe.infNFe = InfNFe(ide, documentArgs());
    nfe.infNFe->infRespTec = InfRespTec(QString(), QString());
    nfe.infNFeSupl = XmlElement::fromXml(kSupl);
    nfe.Signature = XmlElement::fromXml(signatureFor(nfe.infNFe->id()));
    return nfe;
}

TEST(ChaveAcessoTest, KeyJoinsThePaddedPartsAndItsCheckDigit) {
    Ide ide(ideArgs());
    const InfNFe inf(ide, documentArgs());
    EXPECT_EQ(inf.chaveAcesso(), QStringLiteral("35240512345678000195650010000001231012345679"));
    EXPECT_EQ(inf.id(), QStringLiteral("NFe35240512345678000195650010000001231012345679"));
    // The caller's identification gets the digit too.
    EXPECT_EQ(ide.cDV, QStringLiteral("9"));
    EXPECT_EQ(inf.build().attribute(QStringLiteral("Id")), inf.id());
}

TEST(ChaveAcessoTest, IssuerPartTakesUpperCaseLettersOrAPaddedCpf) {
    struct Case {
        QByteArray issuer;
        QString expected;
    };
    const Case cases[] = {
        {"<emit><CNPJ>12abc345000195</CNPJ></emit>",
         QStringLiteral("35240512ABC345000195650010000001231012345670")},
        {"<emit><CPF>12345678909</CPF></emit>",
         QStringLiteral("35240500012345678909650010000001231012345671")},
    };
    for (const Case& c : cases) {
        Ide ide(ideArgs());
        InfNFe::Args args = documentArgs();
        args.emitente = Emit();
        args.emitente.parse(XmlElement::fromXml(c.issuer));
        EXPECT_EQ(InfNFe(ide, args).chaveAcesso(), c.expected) << c.issuer.toStdString();
    }
}

TEST(ChaveAcessoTest, CheckDigitFollowsTheRemainderModulo11) {
    struct Case {
        const char* lastTwo;
        int digit; // remainders 0, 1, 2 and 10
    };
    const Case cases[] = {{"00", 0}, {"06", 0}, {"01", 9}, {"05", 1}, {"13", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(ChaveAcessoNFe::calculaDigitoVerificador(QString(41, u'0') + QLatin1String(c.lastTwo)),
                  c.digit) << c.lastTwo;
    try {
        ChaveAcessoNFe::calculaDigitoVerificador(QStringLiteral("3524-5"));
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Caractere inválido na chave de acesso: -"));
    }
}

TEST(ChaveAcessoTest, ParsedDocumentKeepsItsDigitUntilANewGroupIsBuiltAroundIt) {
    NFe stored;
    stored.parse(XmlElement::fromXml(nfce().build().toXml()
                                         .replace("<cDV>9</cDV>", "<cDV>4</cDV>")));
    ASSERT_TRUE(stored.infNFe);
    EXPECT_TRUE(stored.infNFe->chaveAcesso().endsWith(u'4'));
    Ide ide = stored.infNFe->ide;
    ide.setDhEmi(QDateTime(QDate(2024, 5, 10), QTime(11, 0)));
    EXPECT_TRUE(InfNFe(ide, documentArgs()).chaveAcesso().endsWith(u'9'));
}

TEST(ChaveAcessoTest, ExtractReadsSeriesAndNumberOfA44CharacterKey) {
    const ChaveAcessoNFe chave =
        ChaveAcessoNFe::extract(QStringLiteral("35240512345678000195650010000001231012345679"));
    EXPECT_EQ(chave.serie, QStringLiteral("001"));
    EXPECT_EQ(chave.numero, QStringLiteral("000000123"));
    try {
        ChaveAcessoNFe::extract(QStringLiteral("3524051234567800019565001000000123101234567"));
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A chave de acesso deve ter 44 caracteres."));
    }
}

TEST(NFeTest, NfceHasInformationSupplementAndSignatureInThatOrder) {
    const XmlElement e = nfce().build();
    QStringList names;
    for (const XmlElement* child : e.childElements())
        names << child->name();
    EXPECT_EQ(names, QStringList({"infNFe", "infNFeSupl", "Signature"}));
    EXPECT_EQ(e.namespaceUri(), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    NFe nfe = nfce();
    nfe.infNFeSupl.reset();
    EXPECT_EQ(nfe.build().childElements().size(), 2);
}

TEST(NFeTest, CompleteDocumentAndBatchSatisfyTheOfficialSchema) {
    EXPECT_VALID_NFE_SCHEMA(nfce().build().toXml(), QStringLiteral("nfe_v4.00.xsd"));
    EnviNFe lote;
    lote.versao = QStringLiteral("4.00");
    lote.idLote = QStringLiteral("123");
    lote.indSinc = QStringLiteral("1");
    lote.nfe = {nfce()};
    EXPECT_VALID_NFE_SCHEMA(lote.build().toXml(), QStringLiteral("enviNFe_v4.00.xsd"));
}

TEST(EnviNFeTest, StoredBatchIsWrittenAgainByteForByte) {
    EnviNFe lote;
    lote.versao = QStringLiteral("4.00");
    lote.idLote = QStringLiteral("123");
    lote.indSinc = QStringLiteral("0");
    lote.nfe = {nfce(), nfce()};
    const QByteArray stored = lote.build().toXml();
    EXPECT_TRUE(stored.startsWith("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                  "<idLote>123</idLote><indSinc>0</indSinc>"
                                  "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe"));

    EnviNFe parsed;
    parsed.parse(XmlElement::fromXml(stored));
    ASSERT_EQ(parsed.nfe.size(), 2);
    EXPECT_EQ(parsed.build().toXml().toStdString(), stored.toStdString());
}

TEST(EnviNFeTest, EmptyBatchWritesOnlyItsNumberAndMode) {
    EnviNFe lote;
    lote.versao = QStringLiteral("4.00");
    lote.idLote = QStringLiteral("7");
    lote.indSinc = QStringLiteral("1");
    EXPECT_EQ(lote.build().toXml().toStdString(),
              "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>7</idLote>"
              "<indSinc>1</indSinc></enviNFe>");
}

} // namespace
