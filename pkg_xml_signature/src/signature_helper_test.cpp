#include "pkg_xml_signature/src/signature_helper.h"

#include "pkg_xml_signature/src/c14n.h"
#include "pkg_xml_signature/src/xml_dsig.h"
#include "pkg_xml_signature/src/xml_signature_exception.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"
#include "testing/xml_command_line_tools.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kNfeNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

const QByteArray kNfe =
    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
    "<infNFe versao=\"4.00\" Id=\"NFe35240112345678000195650010000000011000000010\">"
    "<ide><cUF>35</cUF><natOp>  VENDA   DE\n MERCADORIA </natOp><mod>65</mod></ide>"
    "<emit><CNPJ>12345678000195</CNPJ><xNome>EMPRESA TESTE &amp; FILHOS</xNome></emit>"
    "<det nItem=\"1\"><prod><xProd>CABO &gt; 2M</xProd><vProd>10.00</vProd></prod><imposto/></det>"
    "<total><ICMSTot><vNF>10.00</vNF></ICMSTot></total></infNFe></NFe>";

const QByteArray kEvento =
    "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote>"
    "<evento versao=\"1.00\"><infEvento Id=\"ID1101113524011234567800019565001000000001100000001001\">"
    "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>12345678000195</CNPJ>"
    "<chNFe>35240112345678000195650010000000011000000010</chNFe>"
    "<dhEvento>2024-01-10T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
    "<verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento>"
    "<nProt>135240000000001</nProt><xJust>Erro na digitação do pedido</xJust></detEvento>"
    "</infEvento></evento></envEvento>";

const QByteArray kInut =
    "<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
    "<infInut Id=\"ID35241234567800019565001000000001000000010\"><tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ>"
    "<cUF>35</cUF><ano>24</ano><CNPJ>12345678000195</CNPJ><mod>65</mod><serie>1</serie>"
    "<nNFIni>1</nNFIni><nNFFin>10</nNFFin><xJust>Falha no sistema de emissao</xJust></infInut></inutNFe>";

const QByteArray kMenuFiscal =
    "<menuFiscal xmlns=\"urn:paf-nfce:menu-fiscal\"><arquivo nroArquivo=\"II\" data=\"912024\" "
    "hora=\"070503\" arqBD=\"Banco de dados interno\" arqSist=\"PAF-NFC-e Local\">"
    "<![CDATA[UkVHSVNUUk8gw6lBw6cK]]></arquivo></menuFiscal>";

// A batch inside its SOAP envelope: prefixed declarations are in scope of infNFe.
const QByteArray kEnvelope =
    "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap12:Body>"
    "<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\">"
    "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote><indSinc>1</indSinc>"
    "<NFe><infNFe Id=\"NFe35240112345678000195650010000000021000000020\" versao=\"4.00\">"
    "<ide><mod>65</mod></ide><total><vNF>5.50</vNF></total></infNFe></NFe>"
    "</enviNFe></nfeDadosMsg></soap12:Body></soap12:Envelope>";

// The same event as another program would indent it: the white space between elements is
// not part of what is signed, nor of what is sent.
const QByteArray kEventoIndented = QByteArray(kEvento)
                                       .replace("<evento", "\n  <evento")
                                       .replace("<infEvento", "\n    <infEvento")
                                       .replace("<cOrgao", "\n      <cOrgao")
                                       .replace("</infEvento>", "\n    </infEvento>\n  ")
                                       .replace("</envEvento>", "\n</envEvento>\n");

struct SignCase {
    const char* label;
    QByteArray document;
    QString tagName;
    bool requireId;
    QString holder;       // element that must end with the Signature
    QStringList idAttributes;
    QByteArray tamperFrom; // a byte of the signed part, changed after signing
    QByteArray tamperTo;
};

const SignCase kSignCases[] = {
    {"NF-e", kNfe, "infNFe", true, "NFe", {kNfeNs + ":infNFe"}, "<vNF>10.00", "<vNF>10.01"},
    {"event", kEvento, "infEvento", true, "evento", {kNfeNs + ":infEvento"}, "<nSeqEvento>1", "<nSeqEvento>2"},
    {"indented event", kEventoIndented, "infEvento", true, "evento", {kNfeNs + ":infEvento"}, "<tpAmb>2", "<tpAmb>1"},
    {"voiding", kInut, "infInut", true, "inutNFe", {kNfeNs + ":infInut"}, "<nNFFin>10", "<nNFFin>11"},
    {"fiscal menu", kMenuFiscal, "menuFiscal", false, "menuFiscal", {}, "hora=\"070503\"", "hora=\"070504\""},
    {"enveloped batch", kEnvelope, "infNFe", true, "NFe", {kNfeNs + ":infNFe"}, "<vNF>5.50", "<vNF>5.51"},
};

const XmlNode* findElement(const XmlNode& node, const QString& localName) {
    std::vector<size_t> path;
    if (!C14N::find(node, localName, path))
        return nullptr;
    const XmlNode* found = &node;
    for (size_t index : path)
        found = &found->children()[index];
    return found;
}

const XmlNode* child(const XmlNode* node, const QString& name) {
    if (!node)
        return nullptr;
    for (const XmlNode& c : node->children())
        if (c.isElement() && c.qualifiedName() == name)
            return &c;
    return nullptr;
}

QString textOf(const XmlNode* node) {
    QString text;
    if (node)
        for (const XmlNode& c : node->children())
            if (!c.isElement())
                text += c.value();
    return text;
}

QByteArray runOpenssl(const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

} // namespace

class SignatureHelperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        authority_ = std::make_unique<TestCertificateAuthority>(folder_->path());
        company_ = authority_->issueClientCertificate();
    }
    static void TearDownTestSuite() {
        authority_.reset();
        folder_.reset();
    }

    static Certificate certificate() {
        Certificate c;
        c.rootCertBase64 = QString::fromLatin1(company_.certificatePem);
        c.chainCertBase64 = c.rootCertBase64 + QString::fromLatin1(authority_->certificatePem());
        c.privateKeyCertBase64 = QString::fromLatin1(company_.privateKeyPem);
        return c;
    }

    static XmlsecVerification verify(const QByteArray& xml, const QStringList& ids) {
        return verifyWithXmlsec(xml, authority_->certificatePemPath(), ids);
    }

    static inline std::unique_ptr<TempFolder> folder_;
    static inline std::unique_ptr<TestCertificateAuthority> authority_;
    static inline TestCertificate company_;
};

TEST_F(SignatureHelperTest, SignedDocumentsVerifyWithXmlsecAndFailWhenChanged) {
    for (const SignCase& c : kSignCases) {
        SCOPED_TRACE(c.label);
        const SignatureHelper helper(c.tagName, certificate(), c.requireId);
        const QByteArray signedXml = helper.sign(c.document);

        const XmlNode document = XmlNode::fromXml(signedXml);
        const XmlNode* holder = findElement(document, c.holder);
        ASSERT_NE(holder, nullptr);
        const XmlNode& last = holder->children().back();
        ASSERT_EQ(last.qualifiedName(), QStringLiteral("Signature"));
        EXPECT_EQ(last.attribute(QStringLiteral("xmlns")), XmlDsig::namespaceUri());

        const XmlNode* reference = child(child(&last, QStringLiteral("SignedInfo")), QStringLiteral("Reference"));
        ASSERT_NE(reference, nullptr);
        const QString id = findElement(document, c.tagName)->attribute(QStringLiteral("Id"));
        EXPECT_EQ(reference->attribute(QStringLiteral("URI")), id.isNull() ? QString() : u'#' + id);

        const XmlsecVerification verification = verify(signedXml, c.idAttributes);
        if (!verification.available)
            GTEST_SKIP() << "xmlsec1 is not available";
        EXPECT_TRUE(verification.verified) << verification.output.toStdString() << signedXml.toStdString();

        QByteArray tampered = signedXml;
        ASSERT_TRUE(tampered.contains(c.tamperFrom));
        tampered.replace(c.tamperFrom, c.tamperTo);
        EXPECT_FALSE(verify(tampered, c.idAttributes).verified);
    }
}

TEST_F(SignatureHelperTest, SignatureHasTheLayoutsElementsInOrder) {
    const SignatureHelper helper(QStringLiteral("infNFe"), certificate());
    const XmlNode document = XmlNode::fromXml(helper.sign(kNfe));
    const XmlNode& nfe = document;
    ASSERT_EQ(nfe.children().size(), 2u);
    EXPECT_EQ(nfe.children()[0].qualifiedName(), QStringLiteral("infNFe"));
    const XmlNode& signature = nfe.children()[1];

    QStringList names;
    std::function<void(const XmlNode&)> collect = [&](const XmlNode& n) {
        for (const XmlNode& c : n.children())
            if (c.isElement()) {
                names << c.qualifiedName() + u'=' + c.attribute(QStringLiteral("Algorithm"));
                collect(c);
            }
    };
    collect(signature);
    EXPECT_EQ(names, (QStringList{
                         "SignedInfo=", "CanonicalizationMethod=" + XmlDsig::canonicalXml10(),
                         "SignatureMethod=" + XmlDsig::rsaSha1(), "Reference=", "Transforms=",
                         "Transform=" + XmlDsig::envelopedSignature(), "Transform=" + XmlDsig::canonicalXml10(),
                         "DigestMethod=" + XmlDsig::sha1(), "DigestValue=", "SignatureValue=", "KeyInfo=",
                         "X509Data=", "X509Certificate="}));

    // The digest is over the canonical infNFe: inherited namespace, Id before versao, the
    // empty element with an end tag, texts trimmed and collapsed.
    const QByteArray expectedCanonical =
        "<infNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" Id=\"NFe35240112345678000195650010000000011000000010\" "
        "versao=\"4.00\"><ide><cUF>35</cUF><natOp>VENDA DE MERCADORIA</natOp><mod>65</mod></ide>"
        "<emit><CNPJ>12345678000195</CNPJ><xNome>EMPRESA TESTE &amp; FILHOS</xNome></emit>"
        "<det nItem=\"1\"><prod><xProd>CABO &gt; 2M</xProd><vProd>10.00</vProd></prod><imposto></imposto></det>"
        "<total><ICMSTot><vNF>10.00</vNF></ICMSTot></total></infNFe>";
    const XmlNode* digest = findElement(signature, QStringLiteral("DigestValue"));
    EXPECT_EQ(textOf(digest), QString::fromLatin1(
                                  QCryptographicHash::hash(expectedCanonical, QCryptographicHash::Sha1).toBase64()));
    EXPECT_EQ(textOf(digest).size(), 28);

    // What is sent is what was digested: the same texts, the empty element as one tag.
    const QByteArray sent = document.toXml();
    EXPECT_TRUE(sent.contains("<natOp>VENDA DE MERCADORIA</natOp>"));
    EXPECT_TRUE(sent.contains("<imposto/>"));
    EXPECT_FALSE(sent.contains("> ") || sent.contains(" <") || sent.contains('\n'));

    // The certificate is the PEM body, its line breaks made spaces.
    const QString pemBody = certificate().rootCertBase64Clean().simplified();
    EXPECT_EQ(textOf(findElement(signature, QStringLiteral("X509Certificate"))), pemBody);
}

TEST_F(SignatureHelperTest, ChangedSignatureValueFailsVerification) {
    const SignatureHelper helper(QStringLiteral("infNFe"), certificate());
    QByteArray signedXml = helper.sign(kNfe);
    const qsizetype at = signedXml.indexOf("<SignatureValue>") + 20;
    signedXml[at] = signedXml[at] == 'A' ? 'B' : 'A';
    const XmlsecVerification verification = verify(signedXml, {kNfeNs + ":infNFe"});
    if (!verification.available)
        GTEST_SKIP() << "xmlsec1 is not available";
    EXPECT_FALSE(verification.verified);
}

TEST_F(SignatureHelperTest, KeyFromThePfxFileAndPkcs1KeysBothSign) {
    const Certificate loaded = Certificate::load(company_.pkcs12, company_.pkcs12Password);
    Certificate pkcs1 = certificate();
    pkcs1.privateKeyCertBase64 = QString::fromLatin1(
        runOpenssl({"rsa", "-traditional", "-in", company_.privateKeyPemPath}));
    ASSERT_TRUE(pkcs1.privateKeyCertBase64.contains(QStringLiteral("BEGIN RSA PRIVATE KEY")));

    for (const Certificate& c : {loaded, pkcs1}) {
        const QByteArray signedXml = SignatureHelper(QStringLiteral("infNFe"), c).sign(kNfe);
        const XmlsecVerification verification = verify(signedXml, {kNfeNs + ":infNFe"});
        if (!verification.available)
            GTEST_SKIP() << "xmlsec1 is not available";
        EXPECT_TRUE(verification.verified) << verification.output.toStdString();
    }
}

// A key once read is kept for the next signature: a change of certificate must still sign
// with the new one's key, and going back with the old one's.
TEST_F(SignatureHelperTest, EachCertificateSignsWithItsOwnKeyWhenTheyAlternate) {
    TestClientCertificateOptions options;
    options.fileName = QStringLiteral("other");
    options.commonName = QStringLiteral("OUTRA EMPRESA:98765432000198");
    const TestCertificate other = authority_->issueClientCertificate(options);
    Certificate second;
    second.rootCertBase64 = QString::fromLatin1(other.certificatePem);
    second.chainCertBase64 = second.rootCertBase64 + QString::fromLatin1(authority_->certificatePem());
    second.privateKeyCertBase64 = QString::fromLatin1(other.privateKeyPem);

    for (const Certificate& c : {certificate(), second, certificate(), second}) {
        const QByteArray signedXml = SignatureHelper(QStringLiteral("infNFe"), c).sign(kNfe);
        const XmlsecVerification verification = verify(signedXml, {kNfeNs + ":infNFe"});
        if (!verification.available)
            GTEST_SKIP() << "xmlsec1 is not available";
        EXPECT_TRUE(verification.verified) << verification.output.toStdString();
    }
}

TEST_F(SignatureHelperTest, FailuresCarryTheOperatorsMessage) {
    Certificate withoutKey = certificate();
    withoutKey.privateKeyCertBase64 = QString();
    Certificate badKey = certificate();
    badKey.privateKeyCertBase64 = QStringLiteral("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n");
    Certificate notBase64 = certificate();
    notBase64.privateKeyCertBase64 = QStringLiteral("-----BEGIN PRIVATE KEY-----\n#@!\n-----END PRIVATE KEY-----\n");
    Certificate withoutCertificate = certificate();
    withoutCertificate.rootCertBase64 = QString();

    struct Case {
        const char* label;
        QString tagName;
        bool requireId;
        Certificate certificate;
        QByteArray document;
        QString message;
    } cases[] = {
        {"no such element", "infEvento", true, certificate(), kNfe,
         QStringLiteral("Elemento raiz \"infEvento\" não foi encontrado")},
        {"no Id", "infNFe", true, certificate(),
         "<NFe xmlns=\"urn:nfe\"><infNFe versao=\"4.00\"/></NFe>", QStringLiteral("O atributo \"Id\" não foi encontrado.")},
        {"no key", "infNFe", true, withoutKey, kNfe, QStringLiteral("O certificado digital não possui chave privada.")},
        {"bad key", "infNFe", true, badKey, kNfe, QStringLiteral("A chave privada do certificado digital é inválida.")},
        {"key not base64", "infNFe", true, notBase64, kNfe,
         QStringLiteral("A chave privada do certificado digital é inválida.")},
        {"no certificate", "infNFe", true, withoutCertificate, kNfe,
         QStringLiteral("O certificado digital não possui o certificado da empresa.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const XmlNode document = XmlNode::fromXml(c.document);
        const QByteArray before = document.toXml();
        try {
            SignatureHelper(c.tagName, c.certificate, c.requireId).sign(document);
            ADD_FAILURE() << "expected a failure";
        } catch (const XmlSignatureException& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(document.toXml(), before);
    }
}

TEST_F(SignatureHelperTest, SignedTextIsDeterministicAndVerifiesWithOpenssl) {
    const SignatureHelper helper(QStringLiteral("infNFe"), certificate());
    const QString text = QStringLiteral("35240112345678000195650010000000011000000010|2|1|Ação");
    const QString first = helper.signText(text);
    EXPECT_EQ(helper.signText(text), first);
    EXPECT_NE(helper.signText(text + u'.'), first);

    const QString data = folder_->file(QStringLiteral("qrcode.txt"));
    const QString signature = folder_->file(QStringLiteral("qrcode.sig"));
    const QString publicKey = folder_->file(QStringLiteral("public.pem"));
    for (const auto& [path, bytes] : {std::pair{data, text.toUtf8()},
                                      std::pair{signature, QByteArray::fromBase64(first.toLatin1())},
                                      std::pair{publicKey, runOpenssl({"x509", "-in", company_.certificatePemPath,
                                                                       "-pubkey", "-noout"})}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    int exitCode = -1;
    runOpenssl({"dgst", "-sha1", "-verify", publicKey, "-signature", signature, data}, &exitCode);
    EXPECT_EQ(exitCode, 0);
}

// xmlsec1 signing the same documents from an empty template computes the same digest and,
// RSA with PKCS#1 v1.5 being deterministic, the same signature value.
TEST_F(SignatureHelperTest, DigestAndValueMatchThoseOfXmlsec) {
    for (const SignCase& c : kSignCases) {
        SCOPED_TRACE(c.label);
        const XmlNode ours = SignatureHelper(c.tagName, certificate(), c.requireId).sign(XmlNode::fromXml(c.document));

        // The template goes where ours went, in the same document.
        XmlNode templated = ours;
        std::vector<size_t> path;
        ASSERT_TRUE(C14N::find(templated, QStringLiteral("Signature"), path));
        const XmlNode* holder = &templated;
        for (size_t i = 0; i + 1 < path.size(); ++i)
            holder = &holder->children()[path[i]];
        const XmlNode* signature = &holder->children()[path.back()];
        const XmlNode* reference = findElement(*signature, QStringLiteral("Reference"));
        QByteArray templateXml = templated.toXml();
        const QByteArray ourSignature = signature->toXml();
        templateXml.replace(ourSignature, xmlsecSignatureTemplate(reference->attribute(QStringLiteral("URI"))));

        const QByteArray theirs = signWithXmlsec(templateXml, company_.privateKeyPemPath,
                                                 company_.certificatePemPath, c.idAttributes);
        if (theirs.isEmpty())
            GTEST_SKIP() << "xmlsec1 could not sign";
        const XmlNode theirDocument = XmlNode::fromXml(theirs);
        for (const QString& name : {QStringLiteral("DigestValue"), QStringLiteral("SignatureValue")})
            // xmlsec1 breaks its base64 into lines.
            EXPECT_EQ(textOf(findElement(theirDocument, name)).remove(QRegularExpression(QStringLiteral("\\s"))).toStdString(),
                      textOf(findElement(*signature, name)).toStdString())
                << name.toStdString();
    }
}

// A text goes out trimmed with its inner runs of white space made one space, whatever white
// space it holds and wherever; a text already so is kept as it is.
TEST(SignatureHelperTextTest, TextsAreSentTrimmedWithSingleSpaces) {
    const QString cases[] = {
        QString(),
        QStringLiteral(""),
        QStringLiteral(" "),
        QStringLiteral("a"),
        QStringLiteral("a b c"),
        QStringLiteral(" a"),
        QStringLiteral("a "),
        QStringLiteral("a  b"),
        QStringLiteral("a \tb"),
        QStringLiteral("a\tb"),
        QStringLiteral("a\r\nb"),
        QStringLiteral("x\r"),
        QStringLiteral("\nx"),
        QStringLiteral("ação à vista"),
        QStringLiteral("ação\u00a0à vista"),
        QStringLiteral("fim\u3000"),
        QStringLiteral("~!{}\x7f"),
    };
    for (const QString& text : cases) {
        EXPECT_EQ(SignatureHelper::normalisedText(text), text.simplified()) << text.toStdString();
        QString inPlace = text;
        SignatureHelper::normaliseText(inPlace);
        EXPECT_EQ(inPlace, text.simplified()) << text.toStdString();
    }
}
