/*
 * Supplies tests with a signing identity and then checks what was signed with it. The first use of
 * the shared instance creates a temporary folder, a certificate authority inside it and one client
 * certificate from that authority, and later uses get the same three. Signing goes through a
 * helper carrying that certificate and key, while verification hands xmlsec1 the authority's
 * certificate, so a document passes against the authority and not just against its own key.
 */
#pragma once

#include "pkg_xml_signature/src/signature_helper.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"
#include "testing/xml_command_line_tools.h"

#include <memory>

// One throw-away company certificate for the whole test program, and xmlsec1 checks against
// its authority.
class TestSigner {
public:
    // The local static is built on the first call and lives until the program ends, so tests in
    // one program share one authority and one certificate.
    static TestSigner& instance() {
        static TestSigner signer;
        return signer;
    }

    // Copies the PEM text of certificate and key as issued, header lines included.
    Certificate certificate() const {
        Certificate c;
        c.rootCertBase64 = QString::fromLatin1(company_.certificatePem);
        c.privateKeyCertBase64 = QString::fromLatin1(company_.privateKeyPem);
        return c;
    }
    SignatureHelper helper(const QString& tagName) const { return SignatureHelper(tagName, certificate()); }

    const QString& caPath() const { return authority_->certificatePemPath(); }

    // `element` is the signed element's name ("infNFe", "infEvento", "infInut").
    XmlsecVerification verify(const QByteArray& xml, const QString& element) const {
        // The element is named together with its namespace, so "infNFe" goes out as the NF-e
        // namespace, a colon and infNFe.
        return verifyWithXmlsec(xml, authority_->certificatePemPath(),
                                {QStringLiteral("http://www.portalfiscal.inf.br/nfe:") + element});
    }

private:
    TestSigner()
        : folder_(std::make_unique<TempFolder>()),
          authority_(std::make_unique<TestCertificateAuthority>(folder_->path())),
          company_(authority_->issueClientCertificate()) {}

    // Declaration order matters: the authority is built from the folder's path and the certificate
    // from the authority. Destruction runs backwards, so the folder goes last.
    std::unique_ptr<TempFolder> folder_;
    std::unique_ptr<TestCertificateAuthority> authority_;
    TestCertificate company_;
};

// A signed message verifies with xmlsec1, and a changed byte of its signed part fails.
#define EXPECT_SIGNATURE_VERIFIES(xml, element, from, to)                                   \
    do {                                                                                    \
        const XmlsecVerification ok_ = TestSigner::instance().verify((xml), (element));     \
        if (!ok_.available)                                                                 \
            GTEST_SKIP() << "xmlsec1 is not available";                                     \
        EXPECT_TRUE(ok_.verified) << ok_.output.toStdString();                              \
        QByteArray changed_ = (xml);                                                        \
        ASSERT_TRUE(changed_.contains(from));                                               \
        changed_.replace(from, to);                                                         \
        EXPECT_FALSE(TestSigner::instance().verify(changed_, (element)).verified);          \
    } while (false)
