#include "pkg_certificate/src/certificate.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "pkg_certificate/src/certificate_channel.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"

namespace {

// Whether the PEM key and the PEM certificate belong together, as the signer needs.
bool keyMatchesCertificate(const QString& keyPem, const QString& certPem) {
    const QByteArray k = keyPem.toUtf8(), c = certPem.toUtf8();
    std::unique_ptr<BIO, decltype(&BIO_free)> kb(BIO_new_mem_buf(k.constData(), int(k.size())), BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> cb(BIO_new_mem_buf(c.constData(), int(c.size())), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(PEM_read_bio_PrivateKey(kb.get(), nullptr, nullptr, nullptr),
                                                            EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_bio_X509(cb.get(), nullptr, nullptr, nullptr), X509_free);
    return key && cert && X509_check_private_key(cert.get(), key.get()) == 1;
}

class CertificateTest : public ::testing::Test {
protected:
    TempFolder folder_;
    TestCertificateAuthority ca_{folder_.path()};
};

TEST_F(CertificateTest, OpensACompanyCertificate) {
    const TestCertificate issued = ca_.issueClientCertificate();
    const Certificate c = Certificate::load(issued.pkcs12, issued.pkcs12Password);
    EXPECT_EQ(c.certificadoDigitalArquivo, issued.pkcs12);
    EXPECT_EQ(c.password, issued.pkcs12Password);
    EXPECT_TRUE(c.subject.contains(QStringLiteral("CN=EMPRESA TESTE:12345678000195"))) << c.subject.toStdString();
    EXPECT_EQ(c.rootCertBase64, QString::fromUtf8(issued.certificatePem));
    EXPECT_EQ(c.chainCertBase64.count(QStringLiteral("-----BEGIN CERTIFICATE-----")), 2);
    EXPECT_TRUE(c.chainCertBase64.startsWith(c.rootCertBase64));
    EXPECT_TRUE(c.privateKeyCertBase64.startsWith(QStringLiteral("-----BEGIN PRIVATE KEY-----")));
    EXPECT_TRUE(keyMatchesCertificate(c.privateKeyCertBase64, c.rootCertBase64));

    const QDateTime expires = QDateTime::fromString(c.expirationTime, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    ASSERT_TRUE(expires.isValid()) << c.expirationTime.toStdString();
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_GT(expires, now.addDays(360));
    EXPECT_LT(expires, now.addDays(367));

    const QString clean = c.rootCertBase64Clean();
    EXPECT_FALSE(clean.contains(QStringLiteral("CERTIFICATE")));
    EXPECT_EQ(clean.trimmed().split(QLatin1Char('\n')).size(), c.rootCertBase64.trimmed().split(QLatin1Char('\n')).size() - 2);
    EXPECT_EQ(QByteArray::fromBase64(clean.toLatin1()).toBase64(),
              QByteArray(clean.toLatin1()).replace('\n', QByteArray()));
}

TEST_F(CertificateTest, ExpiredCertificateStillOpensWithItsPastValidity) {
    TestClientCertificateOptions options;
    options.validity = TestCertificateValidity::Expired;
    const TestCertificate issued = ca_.issueClientCertificate(options);
    const Certificate c = Certificate::load(issued.pkcs12, issued.pkcs12Password);
    EXPECT_LT(QDateTime::fromString(c.expirationTime, Qt::ISODateWithMs), QDateTime::currentDateTime());
}

TEST_F(CertificateTest, FailuresCarryTheOperatorsText) {
    const TestCertificate issued = ca_.issueClientCertificate();
    struct Case {
        QByteArray bytes;
        QString password;
        QString message;
    };
    const Case cases[] = {
        {issued.pkcs12, QStringLiteral("errada"), QStringLiteral("Senha inválida")},
        {issued.pkcs12, QString(), QStringLiteral("Senha inválida")},
        {issued.certificatePem, issued.pkcs12Password, QStringLiteral("Certificado inválido")},
        {QByteArray(), issued.pkcs12Password, QStringLiteral("Certificado inválido")},
        {issued.pkcs12.left(issued.pkcs12.size() / 2), issued.pkcs12Password, QStringLiteral("Certificado inválido")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        try {
            Certificate::load(c.bytes, c.password);
            ADD_FAILURE() << "opened";
        } catch (const CertificateException& e) {
            EXPECT_EQ(e.text(), c.message);
        }
    }
}

TEST(CertificateExceptionTest, MapsTheComponentsCodes) {
    struct Case {
        const char* code;
        const char* message;
        QString text;
    };
    const Case cases[] = {
        {"BAD_PASSWORD", "x", QStringLiteral("Senha inválida")},
        {"BAD_CERTIFICATE_FORMAT", "x", QStringLiteral("Certificado inválido")},
        {"CERTIFICATE_ERROR", "algoritmo desconhecido", QStringLiteral("Erro ao ler o certificado: algoritmo desconhecido")},
        {"OUTRO", "mensagem própria", QStringLiteral("mensagem própria")},
    };
    for (const Case& c : cases) {
        const auto e = CertificateException::onPlatform(
            CertificateChannelException(QString::fromLatin1(c.code), QString::fromUtf8(c.message)));
        EXPECT_EQ(e.text(), c.text) << c.code;
    }
}

// Files exported by older tools use RC2/3DES, which OpenSSL 3 only reads with its legacy provider.
TEST_F(CertificateTest, OpensALegacyAlgorithmFile) {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) GTEST_SKIP() << "openssl command line not installed";
    const TestCertificate issued = ca_.issueClientCertificate();
    const QString legacyPath = folder_.file(QStringLiteral("legacy.pfx"));
    QProcess process;
    process.start(openssl, {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-legacy"),
                            QStringLiteral("-in"), issued.certificatePemPath, QStringLiteral("-inkey"),
                            issued.privateKeyPemPath, QStringLiteral("-certfile"), ca_.certificatePemPath(),
                            QStringLiteral("-passout"), QStringLiteral("pass:senha-antiga"), QStringLiteral("-out"), legacyPath});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QProcess info;
    info.start(openssl, {QStringLiteral("pkcs12"), QStringLiteral("-info"), QStringLiteral("-noout"), QStringLiteral("-legacy"),
                         QStringLiteral("-in"), legacyPath, QStringLiteral("-passin"), QStringLiteral("pass:senha-antiga")});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(info.readAllStandardError().contains("RC2")) << "the file was not written with a legacy cipher";
    QFile file(legacyPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    const Certificate c = Certificate::load(bytes, QStringLiteral("senha-antiga"));
    EXPECT_EQ(c.rootCertBase64, QString::fromUtf8(issued.certificatePem));
    EXPECT_TRUE(keyMatchesCertificate(c.privateKeyCertBase64, c.rootCertBase64));
    EXPECT_THROW(Certificate::load(bytes, QStringLiteral("1234")), CertificateException);
}

}  // namespace
