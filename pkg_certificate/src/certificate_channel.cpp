#include "pkg_certificate/src/certificate_channel.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <ctime>
#include <memory>
#include <mutex>

namespace certificate_channel_cpp {

using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;

// Many A1 files in circulation are still protected with RC2 or 3DES, which OpenSSL 3 keeps in
// its legacy provider; the default provider must then be loaded explicitly beside it.
void loadProviders() {
    static std::once_flag once;
    std::call_once(once, [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
        ERR_clear_error();
    });
}

QString opensslError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return QStringLiteral("falha desconhecida");
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof(buffer));
    return QString::fromUtf8(buffer);
}

[[noreturn]] void fail(const char* code, const QString& message) {
    throw CertificateChannelException(QString::fromLatin1(code), message);
}

QString bioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QString::fromUtf8(data, static_cast<qsizetype>(size));
}

QString certificatePem(X509* cert) {
    BioPtr bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1)
        fail(CertificateChannelException::kCertificateError, opensslError());
    return bioText(bio.get());
}

QString subjectText(X509* cert) {
    BioPtr bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || X509_NAME_print_ex(bio.get(), X509_get_subject_name(cert), 0,
                                   XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) < 0) {
        fail(CertificateChannelException::kCertificateError, opensslError());
    }
    return bioText(bio.get());
}

QString expirationSeconds(X509* cert) {
    std::tm tm{};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &tm) != 1)
        fail(CertificateChannelException::kCertificateError, QStringLiteral("validade ilegível"));
    return QString::number(static_cast<qlonglong>(timegm(&tm)));
}

}  // namespace certificate_channel_cpp

namespace CertificateChannel {

CertificateChannelAnswer getCertificate(const QByteArray& certificate, const QString& password) {
    using namespace certificate_channel_cpp;
    loadProviders();
    ERR_clear_error();
    const auto* bytes = reinterpret_cast<const unsigned char*>(certificate.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &bytes, certificate.size()),
                                                         PKCS12_free);
    if (!p12) {
        ERR_clear_error();
        fail(CertificateChannelException::kBadCertificateFormat, QStringLiteral("O arquivo não é um certificado PFX."));
    }
    const QByteArray pass = password.toUtf8();
    // An empty password may have been written as "no password" or as the empty text.
    const char* passArg = pass.constData();
    if (PKCS12_mac_present(p12.get())) {
        if (PKCS12_verify_mac(p12.get(), passArg, static_cast<int>(pass.size())) != 1) {
            if (pass.isEmpty() && PKCS12_verify_mac(p12.get(), nullptr, 0) == 1) {
                passArg = nullptr;
            } else {
                ERR_clear_error();
                fail(CertificateChannelException::kBadPassword, QStringLiteral("Senha do certificado incorreta."));
            }
        }
    }
    EVP_PKEY* rawKey = nullptr;
    X509* rawCert = nullptr;
    STACK_OF(X509)* rawCa = nullptr;
    if (PKCS12_parse(p12.get(), passArg, &rawKey, &rawCert, &rawCa) != 1)
        fail(CertificateChannelException::kCertificateError, opensslError());
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(rawKey, EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(rawCert, X509_free);
    auto freeStack = [](STACK_OF(X509)* s) { sk_X509_pop_free(s, X509_free); };
    std::unique_ptr<STACK_OF(X509), decltype(freeStack)> ca(rawCa, freeStack);
    if (!cert) fail(CertificateChannelException::kCertificateError, QStringLiteral("O arquivo não contém certificado."));

    CertificateChannelAnswer answer;
    answer.subject = subjectText(cert.get());
    answer.rootCertBase64 = certificatePem(cert.get());
    answer.chainCertBase64 = answer.rootCertBase64;
    for (int i = 0; ca && i < sk_X509_num(ca.get()); ++i) answer.chainCertBase64 += certificatePem(sk_X509_value(ca.get(), i));
    if (key) {
        BioPtr bio(BIO_new(BIO_s_mem()), BIO_free);
        if (!bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
            fail(CertificateChannelException::kCertificateError, opensslError());
        answer.privateKeyCertBase64 = bioText(bio.get());
    }
    answer.expirationTime = expirationSeconds(cert.get());
    return answer;
}

}  // namespace CertificateChannel
