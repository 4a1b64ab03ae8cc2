/*
 * Tests the Signature model as a round trip: XML goes in through parse, comes out through build
 * and is compared byte for byte, because a changed byte can invalidate a signature. Fixed
 * fragments cover complete, partial and unusual signatures, and a separate test covers the
 * failures. The last test signs a small invoice with a certificate issued for the run and has
 * xmlsec verify the rewritten document.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature.h"

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_xml_signature/src/signature_helper.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"
#include "testing/xml_command_line_tools.h"

#include <gtest/gtest.h>

namespace {

// Spelled the way build writes it, so the same constant serves as input and as expected output.
const QByteArray kSignatureModelOpen = "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">";

// A complete SignedInfo without white space and in the order build uses. The digest is only
// carried along, so it need not match any document.
const QByteArray kSignatureModelSignedInfo =
    "<SignedInfo><CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
    "<Reference URI=\"#NFe3524\"><Transforms>"
    "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
    "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
    "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
    "<DigestValue>2jmj7l5rSw0yVb/vlWAYkK/YBwk=</DigestValue></Reference></SignedInfo>";

// The model never decodes the certificate, so a made-up value is enough.
const QByteArray kSignatureModelKeyInfo = "<KeyInfo><X509Data><X509Certificate>MIIBfake==</X509Certificate></X509Data></KeyInfo>";

// One full pass, parse then build, with no parent given.
QByteArray rebuiltSignature(const QByteArray& xml) {
    Signature signature;
    signature.parse(XmlElement::fromXml(xml));
    return signature.build().toXml();
}

} // namespace

TEST(SignatureTest, ReadAndWrittenBackElementForElement) {
    // Taking the attribute out must give a Reference without it, not one with URI="": null and
    // empty are kept apart.
    QByteArray withoutUri = kSignatureModelSignedInfo;
    withoutUri.replace(" URI=\"#NFe3524\"", "");
    // Line breaks and trailing blanks inside a value are content and must survive the round trip.
    const QByteArray spaced = "<SignatureValue>\n  QUJD\nREVG  \n</SignatureValue><KeyInfo><X509Data>"
                              "<X509Certificate>MIIB fake\r\nline2\n</X509Certificate></X509Data></KeyInfo>";
    QByteArray spacedExpected = spaced;
    spacedExpected.replace("\r\n", "\n"); // a reader's end-of-line handling, not ours

    // Expected differs from input in two cases only: "white space in values", through the line
    // ends, and "prefixed and with unknown children", where the ds prefix, the Id, Object and
    // KeyName are dropped.
    struct Case {
        const char* label;
        QByteArray input;
        QByteArray expected;
    } cases[] = {
        {"complete", kSignatureModelOpen + kSignatureModelSignedInfo + "<SignatureValue>QUJD</SignatureValue>" + kSignatureModelKeyInfo + "</Signature>",
         kSignatureModelOpen + kSignatureModelSignedInfo + "<SignatureValue>QUJD</SignatureValue>" + kSignatureModelKeyInfo + "</Signature>"},
        {"reference without URI", kSignatureModelOpen + withoutUri + "<SignatureValue>QUJD</SignatureValue></Signature>",
         kSignatureModelOpen + withoutUri + "<SignatureValue>QUJD</SignatureValue></Signature>"},
        {"no KeyInfo", kSignatureModelOpen + kSignatureModelSignedInfo + "<SignatureValue>QUJD</SignatureValue></Signature>",
         kSignatureModelOpen + kSignatureModelSignedInfo + "<SignatureValue>QUJD</SignatureValue></Signature>"},
        {"white space in values", kSignatureModelOpen + kSignatureModelSignedInfo + spaced + "</Signature>",
         kSignatureModelOpen + kSignatureModelSignedInfo + spacedExpected + "</Signature>"},
        {"prefixed and with unknown children",
         "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"s1\">\n  <ds:SignatureValue>QUJD</ds:SignatureValue>\n"
         "  <ds:Object><x/></ds:Object>\n  <ds:KeyInfo><ds:KeyName>k</ds:KeyName><ds:X509Data>"
         "<ds:X509Certificate>MIIBfake==</ds:X509Certificate></ds:X509Data></ds:KeyInfo>\n</ds:Signature>",
         kSignatureModelOpen + "<SignatureValue>QUJD</SignatureValue>" + kSignatureModelKeyInfo + "</Signature>"},
        {"empty Transforms kept", kSignatureModelOpen + "<SignedInfo><Reference URI=\"\"><Transforms/></Reference></SignedInfo></Signature>",
         kSignatureModelOpen + "<SignedInfo><Reference URI=\"\"><Transforms/></Reference></SignedInfo></Signature>"},
    };
    // EXPECT lets the loop go on after a mismatch, so the label is what tells which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(rebuiltSignature(c.input), c.expected) << c.label;
}

// Order matters because transforms are applied one after the other: first the signature is taken
// out, then the rest is canonicalised.
TEST(SignatureTest, TransformsKeepTheirOrderAndAlgorithms) {
    Signature signature;
    signature.parse(XmlElement::fromXml(kSignatureModelOpen + kSignatureModelSignedInfo + "</Signature>"));
    // ASSERT ends the test here, before the lines below would dereference an absent group.
    ASSERT_TRUE(signature.SignedInfo && signature.SignedInfo->Reference && signature.SignedInfo->Reference->Transforms);
    const auto& transforms = signature.SignedInfo->Reference->Transforms->Transform;
    ASSERT_EQ(transforms.size(), 2);
    EXPECT_EQ(transforms[0].Algorithm, QStringLiteral("http://www.w3.org/2000/09/xmldsig#enveloped-signature"));
    EXPECT_EQ(transforms[1].Algorithm, QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    EXPECT_EQ(signature.SignedInfo->Reference->URI, QStringLiteral("#NFe3524"));
    // Neither element is in the input: a missing text reads as null, a missing group as an empty
    // optional.
    EXPECT_TRUE(signature.SignatureValue.isNull());
    EXPECT_FALSE(signature.KeyInfo.has_value());
}

// Covers two moments of failure: parse when there is no Signature to read, and build when KeyInfo
// is incomplete.
TEST(SignatureTest, MissingSignatureOrCertificateFails) {
    Signature signature;
    // Only a direct child counts: a signature deeper down belongs to another element.
    EXPECT_THROW(signature.parse(XmlElement::fromXml(
                     "<enviNFe xmlns=\"urn:nfe\"><NFe>" + kSignatureModelOpen + "</Signature></NFe></enviNFe>")),
                 FormatException);
    // Reading accepts the empty KeyInfo; the exception comes later, from KeyInfo::build.
    signature.parse(XmlElement::fromXml(kSignatureModelOpen + "<KeyInfo/></Signature>"));
    ASSERT_TRUE(signature.KeyInfo.has_value());
    EXPECT_THROW(signature.build(), FormatException);
}

// A document signed by the signer, read into the model from the owner's element and written
// again with the kept signature, still verifies with an independent implementation.
TEST(SignatureTest, KeptSignatureOfASignedDocumentStillVerifies) {
    // The authority works in a temporary folder, and its own certificate is the one passed to
    // xmlsec below as the trust anchor.
    TempFolder folder;
    TestCertificateAuthority authority(folder.path());
    const TestCertificate company = authority.issueClientCertificate();
    Certificate certificate;
    // Despite the Base64 in their names, these fields take PEM text.
    certificate.rootCertBase64 = QString::fromLatin1(company.certificatePem);
    certificate.privateKeyCertBase64 = QString::fromLatin1(company.privateKeyPem);

    const QByteArray unsignedNfe =
        "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe35240112345678000195650010000000011000000010\" "
        "versao=\"4.00\"><ide><cUF>35</cUF><mod>65</mod></ide><total><ICMSTot><vNF>12.34</vNF></ICMSTot></total>"
        "</infNFe></NFe>";
    // The signature covers infNFe but is placed beside it, as a child of NFe, which is where the
    // lookups below expect it.
    const XmlElement signedNfe =
        XmlElement::fromXml(SignatureHelper(QStringLiteral("infNFe"), certificate).sign(unsignedNfe));

    // Both ways into parse, through the owner and with the element itself, must give the same
    // model.
    Signature fromOwner;
    fromOwner.parse(signedNfe);
    Signature direct;
    direct.parse(*signedNfe.firstChild(QStringLiteral("Signature")));
    EXPECT_EQ(fromOwner.build().toXml(), direct.build().toXml());
    // Also equal to what the signer wrote, so the model loses nothing of such a signature.
    EXPECT_EQ(fromOwner.build().toXml(), signedNfe.firstChild(QStringLiteral("Signature"))->toXml());

    // Put together as an owner would do it: same name and namespace, the signed element first, the
    // Signature last.
    XmlElement rewritten(signedNfe.name(), signedNfe.namespaceUri());
    rewritten.appendChild(*signedNfe.firstChild(QStringLiteral("infNFe")));
    rewritten.appendChild(fromOwner.build(&rewritten));
    // The last argument names infNFe in xmlsec's namespace:name form. Without a DTD, xmlsec must
    // be told which element's Id is an identifier, or the reference "#NFe35..." cannot be
    // resolved.
    const XmlsecVerification verification =
        verifyWithXmlsec(rewritten.toXml(), authority.certificatePemPath(),
                         {QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")});
    // Skipped rather than failed where the tool is not installed; the comparisons above have
    // already run by then.
    if (!verification.available)
        GTEST_SKIP() << "xmlsec1 is not available";
    EXPECT_TRUE(verification.verified) << verification.output.toStdString();
}
