#pragma once

#include <QByteArray>
#include <QString>

#include "pkg_utils/exceptions/app_exception.h"

// The certificate component: opens an A1 certificate (a PKCS#12/PFX file and its password) on
// OpenSSL, the older RC2/3DES-protected files included, and answers in the component's form.
// Every text is null when the file does not carry it.
struct CertificateChannelAnswer {
    QString subject;               // the company certificate's subject, RFC 2253 order
    QString rootCertBase64;        // PEM of the company certificate (the one whose key signs)
    QString chainCertBase64;       // PEM of that certificate followed by the file's other ones
    QString privateKeyCertBase64;  // unencrypted PKCS#8 PEM of its private key
    QString expirationTime;        // end of validity in seconds since the Unix epoch, decimal
};

// A failure of the component, with one of its codes.
class CertificateChannelException : public AppException {
public:
    static constexpr const char* kBadPassword = "BAD_PASSWORD";
    static constexpr const char* kBadCertificateFormat = "BAD_CERTIFICATE_FORMAT";
    static constexpr const char* kCertificateError = "CERTIFICATE_ERROR";

    CertificateChannelException(QString errorCode, QString message)
        : AppException(std::move(message)), errorCode_(std::move(errorCode)) {}
    const QString& errorCode() const { return errorCode_; }

private:
    QString errorCode_;
};

namespace CertificateChannel {

// "BAD_CERTIFICATE_FORMAT" when the bytes are not a PKCS#12 file, "BAD_PASSWORD" when the
// password does not open it, "CERTIFICATE_ERROR" for any other failure to read it.
CertificateChannelAnswer getCertificate(const QByteArray& certificate, const QString& password);

}  // namespace CertificateChannel
