#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// A throw-away certificate authority made at test time, so that TLS servers, client
// certificates and PKCS#12 (PFX) files can be exercised without any file checked in.
// Every certificate it issues is written into the folder given at construction.

// Whether a certificate's validity period holds now.
enum class TestCertificateValidity {
    Valid,        // began yesterday, ends after validDays
    Expired,      // ended yesterday
    NotYetValid,  // begins tomorrow
};

// One issued certificate: its files and, for code that takes them from memory, their bytes.
struct TestCertificate {
    QString subject;              // one-line form, e.g. "C=BR, O=ICP-Brasil, CN=EMPRESA TESTE:12345678000195"
    QString commonName;
    QString certificatePemPath;   // <name>.crt.pem
    QString privateKeyPemPath;    // <name>.key.pem, unencrypted PKCS#8
    QString pkcs12Path;           // <name>.pfx: key, certificate and the authority's certificate
    QString pkcs12Password;
    QByteArray certificatePem;
    QByteArray privateKeyPem;
    QByteArray pkcs12;            // DER bytes of the .pfx file
    long serialNumber = 0;
};

struct TestClientCertificateOptions {
    QString fileName = QStringLiteral("client");
    // ICP-Brasil company certificates carry "<company name>:<CNPJ>" in the common name.
    QString commonName = QStringLiteral("EMPRESA TESTE:12345678000195");
    QString password = QStringLiteral("1234");
    TestCertificateValidity validity = TestCertificateValidity::Valid;
    int validDays = 365;
};

struct TestServerCertificateOptions {
    QString fileName = QStringLiteral("server");
    QString commonName = QStringLiteral("localhost");
    // DNS names and IP addresses for the subject alternative names.
    QStringList hosts = {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")};
    QString password = QStringLiteral("1234");
    TestCertificateValidity validity = TestCertificateValidity::Valid;
    int validDays = 365;
};

class TestCertificateAuthority {
public:
    // Makes a self-signed root with an RSA key no other live authority holds (one an earlier
    // test's authority may have held) and a name no other root of the process has: its serial
    // number beside commonName; writes "<caFileName>.crt.pem" into folder.
    explicit TestCertificateAuthority(const QString& folder,
                                      const QString& commonName = QStringLiteral("AC TESTE RAIZ"),
                                      const QString& caFileName = QStringLiteral("ca"));
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    const QString& certificatePemPath() const;
    const QByteArray& certificatePem() const;
    QString subject() const;

    TestCertificate issueServerCertificate(const TestServerCertificateOptions& options = {});
    TestCertificate issueClientCertificate(const TestClientCertificateOptions& options = {});

private:
    struct State;
    std::unique_ptr<State> state_;
};
